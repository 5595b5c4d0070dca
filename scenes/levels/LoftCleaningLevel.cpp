// The loft cleaning task: four dirt spots on the loft floor for the broom, then five cobwebs under the roof
// for the sponge; both tools slide in on the tool line, and an old chest is snapped to the right edge.
#include <array>
#include <string>

#include "game/C_BorderAuto.h"
#include "game/LevelsManagerBase.h"
#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_CleaningMananger.h"
#include "levels/cleaning/C_MudCleaning.h"
#include "levels/cleaning/C_Spiderweb.h"
#include "levels/cleaning/C_SpongeCleaning.h"
#include "scenes/game/HouseLayout.h"
#include "scenes/levels/CleaningLevels.h"
#include "scenes/levels/WashParts.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;
using namespace scenes::wash;

// ---- Loft layout (local to the task root) ----
constexpr std::array<Vector3, 4> kSpots{
    {{-1.3f, -0.9f, 0.0f}, {0.6f, -0.6f, 0.0f}, {-0.4f, -2.2f, 0.0f}, {1.5f, -2.0f, 0.0f}}};
// Used for the drawn ellipse and for its collider alike.
constexpr Vector2 kSpotSize{1.05f, 0.7f};
constexpr std::array<Vector3, 5> kCobwebs{
    {{-1.9f, 2.9f, 0.0f}, {1.9f, 2.9f, 0.0f}, {0.0f, 2.2f, 0.0f}, {-1.2f, 1.2f, 0.0f}, {1.3f, 1.0f, 0.0f}}};
// Sets the collider, the outer ring and the length of the spokes together, so a web keeps its
// proportions when this changes.
constexpr float kCobwebSize = 1.0f;
constexpr Vector2 kToolRays{0.35f, 0.0f};
// Spots and webs may share an order because they lie apart, on the floor and under the roof. Dust
// is above both.
constexpr int kOrderRoom = 1, kOrderSpot = 3, kOrderWeb = 3, kOrderDust = 7;

// The chest's border is handed back through the reference to a pointer, since the manager that
// needs it is not created until after this call.
void BuildLoft(SceneObject& root, C_BorderAuto*& border) {
    const house::RoomLook& room = house::kRooms[static_cast<size_t>(RoomId::Loft)];
    BuildBackdrop(root, room.wall, "Clean the loft");
    // Covers y -4.9 to 0.5. The lowest web, centred at y 1.0, has its lower edge right at 0.5, so
    // the webs stay above the floor and the spots on it.
    SpriteChild(root, "Floor", {0.0f, -2.2f, 0.5f}, {.size = {5.8f, 5.4f}, .color = Rgb(room.floor)},
                kOrderRoom);
    for (int side = 0; side < 2; ++side) {
        SceneObject& beam =
            SpriteChild(root, side == 0 ? "RoofLeft" : "RoofRight", {side == 0 ? -1.5f : 1.5f, 3.3f, 0.45f},
                        {.size = {3.6f, 0.3f}, .color = Rgb(0x7A5234)}, kOrderRoom);
        // Opposite tilts make a gable: the left beam rises to the right and the right one mirrors
        // it. Each reaches about 1.59 to either side of its middle at x -1.5 or 1.5, so they
        // overlap slightly at the centre, near y 4.1.
        beam.transform().SetLocalEulerAngles({0.0f, 0.0f, side == 0 ? 28.0f : -28.0f});
    }
    // The pivot is the middle of the right side, so the chest reaches from x 1.9 to 2.8 and its
    // right edge is the point that the MiddleRight anchor places.
    SceneObject& chest = SpriteChild(root, "Chest", {2.8f, 0.1f, 0.4f},
                                     {.size = {0.9f, 1.1f},
                                      .kind = ShapeKind::RoundedRectangle,
                                      .color = Rgb(0x9C6B43),
                                      .cornerRadius = 0.12f,
                                      .outlineWidth = 0.05f,
                                      .outlineColor = Rgb(0x5D3F22),
                                      .pivot = {1.0f, 0.5f}},
                                     kOrderRoom);
    border = &chest.AddComponent<C_BorderAuto>();
    border->me_position = BorderAnchor::MiddleRight;
}

// The manager is stored by address and must exist first. The caller adds the returned component to
// the lists; nothing is registered here.
C_MudCleaning& BuildSpot(SceneObject& parent, int i, C_CleaningMananger& manager) {
    SceneObject& spot = SpriteChild(parent, "Mud_" + std::to_string(i), kSpots[static_cast<size_t>(i)],
                                    {.size = kSpotSize,
                                     .kind = ShapeKind::Ellipse,
                                     .color = Rgb(0x6B5A45, 0.95f),
                                     .outlineWidth = 0.04f,
                                     .outlineColor = Rgb(0x4E3F2E)},
                                    kOrderSpot);
    spot.SetTag("Mud");
    Box(spot, kSpotSize);
    auto& mud = spot.AddComponent<C_MudCleaning>();
    mud.c_cleaningMananger = &manager;
    mud.mh_spriteRenderer = spot.GetComponent<engine::SpriteRenderer>();
    return mud;
}

// The tag, collider and component sit on the outer object and the drawing on a child. The
// component is given the child's transform, so the drawing can be scaled without changing the
// collider.
C_Spiderweb& BuildCobweb(SceneObject& parent, int i, C_CleaningMananger& manager) {
    SceneObject& web = Child(parent, "Spiderweb_" + std::to_string(i), kCobwebs[static_cast<size_t>(i)]);
    web.SetTag("Spiderweb");
    Box(web, {kCobwebSize, kCobwebSize});
    SceneObject& drawn = Child(web, "Web", {0.0f, 0.0f, 0.0f});
    for (int ring = 0; ring < 3; ++ring) {
        // Gives diameters 1.0, 0.7 and 0.4. Each smaller ring also steps 0.01 forward in z, and
        // just the innermost has a visible fill.
        const float d = kCobwebSize * (1.0f - 0.3f * static_cast<float>(ring));
        SpriteChild(drawn, "Ring_" + std::to_string(ring), {0.0f, 0.0f, -0.01f * static_cast<float>(ring)},
                    {.size = {d, d},
                     .kind = ShapeKind::Ellipse,
                     .color = Rgb(0xFFFFFF, ring == 2 ? 0.5f : 0.0f),
                     .outlineWidth = 0.035f,
                     .outlineColor = Rgb(0x8A8A8A)},
                    kOrderWeb);
    }
    // Two bars through the centre, turned 45 degrees either way, make four arms. Their z of -0.03
    // puts them past the last ring's -0.02.
    for (int spoke = 0; spoke < 2; ++spoke) {
        SceneObject& s = SpriteChild(drawn, "Spoke_" + std::to_string(spoke), {0.0f, 0.0f, -0.03f},
                                     {.size = {kCobwebSize, 0.035f}, .color = Rgb(0x8A8A8A)}, kOrderWeb);
        s.transform().SetLocalEulerAngles({0.0f, 0.0f, spoke == 0 ? 45.0f : -45.0f});
    }
    auto& cobweb = web.AddComponent<C_Spiderweb>();
    cobweb.c_cleaningMananger = &manager;
    cobweb.mh_spiderweb = &drawn.transform();
    // Matches the drawn child, which keeps its initial scale; scaling that child above would call
    // for a new value here.
    cobweb._startScale = 1.0f;
    return cobweb;
}

// Shared by the broom and the sponge. Tool must be a component that SetUpTool accepts and that has
// an mh_rays list of transforms. The three ray points are children of the tool and move along with
// it.
template <class Tool>
Tool& BuildRayTool(SceneObject& line, const ToolLook& look) {
    const ToolParts parts = BuildTool(line, look, false);
    auto& tool = parts.object.template AddComponent<Tool>();
    SetUpTool(tool, parts);
    for (float x : {-kToolRays.x, 0.0f, kToolRays.x})
        tool.mh_rays.push_back(&Child(parts.object, "Ray", {x, kToolRays.y, 0.0f}).transform());
    return tool;
}

// Two swells of 15 percent, at a quarter and at three quarters of the time. It begins and ends at
// 1, so something scaled by it finishes at its normal size.
engine::Curve PulseCurve() {
    return engine::Curve{{0.0f, 1.0f}, {0.25f, 1.15f}, {0.5f, 1.0f}, {0.75f, 1.15f}, {1.0f, 1.0f}};
}

// Both tools are built before the dirt, because the loops at the end append every spot to the
// broom's lists and every web to the sponge's.
void BuildCleaning(SceneObject& root) {
    root.transform().SetLocalPosition({0.0f, 0.0f, house::kZTask});
    // Null only until BuildLoft fills it in, so the manager must be given it after that call.
    C_BorderAuto* border = nullptr;
    BuildLoft(root, border);
    auto& manager = root.AddComponent<C_CleaningMananger>();
    manager.eLevel = E_Level::cleaning;
    root.AddComponent<Level>().mananger = &manager;
    manager.c_borderAuto = border;

    SceneObject& line = Child(root, "Tools", kToolLine);
    auto& broom = BuildRayTool<C_Broom>(line, {"Broom", "Broom", 0xE6B35A});
    SceneObject& dust = Child(broom.sceneObject(), "Dust", {0.0f, -0.3f, -0.03f});
    // Has no sprite at first; the dust frames for it follow in ms_dustSprite.
    broom.mh_dust = &Draw(dust, nullptr, kOrderDust);
    // Dust spreads as it thins: widths 0.9, 1.1 and 1.3 go with opacities 0.7, 0.55 and 0.4.
    for (int i = 0; i < 3; ++i)
        broom.ms_dustSprite.push_back(MakeSprite(
            "Dust_" + std::to_string(i), {.size = {0.9f + 0.2f * static_cast<float>(i), 0.45f},
                                          .kind = ShapeKind::Ellipse,
                                          .color = Rgb(0xD7CCC8, 0.7f - 0.15f * static_cast<float>(i))}));
    broom.ac_mudScale = PulseCurve();
    auto& sponge = BuildRayTool<C_SpongeCleaning>(line, {"SpongeCleaning", "Sponge", 0xFFE082});
    sponge.ac_scaleSpiderweb = PulseCurve();
    manager.c_broom = &broom;
    manager.c_spongeCleaning = &sponge;

    SceneObject& spots = Child(root, "Mud", {0.0f, 0.0f, 0.0f});
    // Each spot goes into three lists in the same order: its object to the manager, its component
    // and its transform to the broom. An index therefore means the same spot in all of them.
    for (int i = 0; i < static_cast<int>(kSpots.size()); ++i) {
        C_MudCleaning& mud = BuildSpot(spots, i, manager);
        manager.mh_mud.push_back(&mud.sceneObject());
        broom.c_mudCleaning.push_back(&mud);
        broom.mh_mud.push_back(&mud.transform());
    }
    SceneObject& webs = Child(root, "Bonges", {0.0f, 0.0f, 0.0f});
    // The manager gets the webs' common parent here, while the separate webs are listed on the
    // sponge alone. A web placed under another parent would not be found through this transform.
    manager.bongesTf = &webs.transform();
    for (int i = 0; i < static_cast<int>(kCobwebs.size()); ++i) {
        C_Spiderweb& web = BuildCobweb(webs, i, manager);
        // Component and object are pushed as a pair, so both lists must keep the same length and
        // order.
        sponge.c_spiderweb.push_back(&web);
        sponge.mh_spiderweb.push_back(&web.sceneObject());
    }
}

}  // namespace

std::shared_ptr<engine::Template> LoftCleaningLevelTemplate() {
    return std::make_shared<engine::Template>("Task_cleaning",
                                              [](SceneObject& root) { BuildCleaning(root); });
}

}  // namespace scenes

// The floor task: the bedroom floor with dirt spots and paper scraps, and a vacuum sliding in on the tool
// line; the bed's foot is snapped to the left edge of the screen.
#include <array>
#include <string>

#include "game/C_BorderAuto.h"
#include "game/LevelsManagerBase.h"
#include "levels/cleaning/C_FloorMananger.h"
#include "levels/cleaning/C_TrashFloor.h"
#include "levels/cleaning/C_Vacuum.h"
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

// ---- Floor layout (local to the task root) ----
constexpr Vector3 kFloorCentre{0.0f, -0.6f, 0.5f};
// Centred on kFloorCentre, the floor spans x -2.9 to 2.9 and y -4.3 to 3.1. The places below must
// keep whole targets inside it: the highest, at y 2.6, reaches 2.975 with a spot on it.
constexpr Vector2 kFloorSize{5.8f, 7.4f};
// Serves as both the drawn size and the collider size of a dirt spot, so changing it changes what
// can be hit as well; kScrapSize does the same for paper.
constexpr Vector2 kSpotSize{0.95f, 0.75f};
constexpr Vector2 kScrapSize{0.6f, 0.5f};
// Eight places on the floor, clear of the HUD, the heading and the vacuum's rest; the targets start on
// them and trade places at every entry.
constexpr std::array<Vector3, 8> kPlaces{{{-1.4f, 2.3f, 0.0f},
                                          {0.3f, 2.6f, 0.0f},
                                          {1.6f, 1.6f, 0.0f},
                                          {-0.6f, 1.0f, 0.0f},
                                          {-1.6f, -0.3f, 0.0f},
                                          {0.9f, 0.0f, 0.0f},
                                          {-0.5f, -1.6f, 0.0f},
                                          {1.5f, -1.9f, 0.0f}}};
// Splits kPlaces by index: 0 to 3 become spots and 4 to 7 scraps.
constexpr int kSpots = 4;  // the rest are scraps
// x is the spread to either side of the vacuum's middle and y the height of the rays on it.
constexpr Vector2 kVacuumRay{0.3f, 0.0f};
// Floor and rug share an order and differ only in z, 0.5 against 0.45. The bed stands between them
// and the targets, and the whirl has the highest order of all.
constexpr int kOrderFloor = 1, kOrderRug = 1, kOrderTarget = 3, kOrderBed = 2, kOrderOverlay = 7;

// Swings from -1 to 1 at half time and back to -1. It ends on the value it started from, so
// playing it again joins up without a jump.
engine::Curve SpinCurve() {
    return engine::Curve{{0.0f, -1.0f}, {0.5f, 1.0f}, {1.0f, -1.0f}};
}

// Builds either kind of target, with i choosing the kind, the name and the starting place; i must
// stay below the size of kPlaces. The manager has to exist already, because its address is stored
// in the target.
C_TrashFloor& BuildTarget(SceneObject& parent, int i, C_FloorMananger& manager) {
    // With four spots, i = 3 gives Mud_3 at {-1.6, ...} no longer: it sits at {-0.6, 1.0}, while i
    // = 4 gives Paper_4 at {-1.6, -0.3}.
    const bool spot = i < kSpots;
    SceneObject& target =
        spot ? SpriteChild(parent, "Mud_" + std::to_string(i), kPlaces[static_cast<size_t>(i)],
                           {.size = kSpotSize,
                            .kind = ShapeKind::Ellipse,
                            .color = Rgb(0x6B4F30, 0.95f),
                            .outlineWidth = 0.04f,
                            .outlineColor = Rgb(0x4E3820)},
                           kOrderTarget)
             : SpriteChild(parent, "Paper_" + std::to_string(i), kPlaces[static_cast<size_t>(i)],
                           {.size = kScrapSize,
                            .kind = ShapeKind::RoundedRectangle,
                            .color = Rgb(0xFAFAF2),
                            .cornerRadius = 0.08f,
                            .outlineWidth = 0.04f,
                            .outlineColor = Rgb(0x9E9E9E)},
                           kOrderTarget);
    // Both kinds carry the same component, so the tag is what code can use to tell dirt from
    // paper.
    target.SetTag(spot ? "Mud" : "TrashPaper");
    // The box takes the full size of the shape, so for an elliptical spot it also covers the
    // corners outside the drawn edge.
    Box(target, spot ? kSpotSize : kScrapSize);
    auto& trash = target.AddComponent<C_TrashFloor>();
    trash.c_floorMananger = &manager;
    trash.mh_spriteRenderer = target.GetComponent<engine::SpriteRenderer>();
    trash.ac_rotete = SpinCurve();
    return trash;
}

// The order matters: BuildTool creates the object, the component is added to it, and only then can
// SetUpTool connect the two. The scene tree owns the result; the caller gets a reference to store
// in the manager.
C_Vacuum& BuildVacuum(SceneObject& root) {
    SceneObject& line = Child(root, "Tools", kToolLine);
    const ToolParts parts = BuildTool(line, {"Vacuum", "Vacuum", 0x9575CD}, false);
    auto& vacuum = parts.object.AddComponent<C_Vacuum>();
    SetUpTool(vacuum, parts);
    SpriteChild(parts.object, "Nozzle", {0.0f, -0.48f, -0.01f},
                {.size = {1.0f, 0.2f},
                 .kind = ShapeKind::RoundedRectangle,
                 .color = Rgb(0x4A4458),
                 .cornerRadius = 0.08f},
                kOrderTool);
    // Lies at z -0.03, beyond the nozzle's -0.01, and is drawn without a sprite of its own; the
    // pictures for it are the three frames collected below.
    SceneObject& overlay = Child(parts.object, "Whirl", {0.0f, 0.0f, -0.03f});
    vacuum.mh_spriteRenderer = &Draw(overlay, nullptr, kOrderOverlay);
    // The frames grow only in width, 0.55, 0.67 and 0.79, at a fixed height. Their fill is fully
    // transparent, so just the pale outline shows and the vacuum stays visible through it.
    for (int i = 0; i < 3; ++i)
        vacuum.ms_sprite.push_back(
            MakeSprite("Whirl_" + std::to_string(i), {.size = {0.55f + 0.12f * static_cast<float>(i), 0.55f},
                                                      .kind = ShapeKind::Ellipse,
                                                      .color = Rgb(0xFFFFFF, 0.0f),
                                                      .outlineWidth = 0.05f,
                                                      .outlineColor = Rgb(0xFFFFFF, 0.8f)}));
    // Three ray points at x -0.3, 0 and 0.3. As children of the tool they travel with it, and
    // their spread of 0.6 is narrower than a 0.95 wide spot.
    for (float x : {-kVacuumRay.x, 0.0f, kVacuumRay.x})
        vacuum.mh_rays.push_back(&Child(parts.object, "Ray", {x, kVacuumRay.y, 0.0f}).transform());
    return vacuum;
}

// Scenery comes first, then the manager, then the targets that point back to it, and last the
// vacuum.
void BuildFloor(SceneObject& root) {
    root.transform().SetLocalPosition({0.0f, 0.0f, house::kZTask});
    // The enum value is used directly as an index, so the order of kRooms must follow RoomId.
    const house::RoomLook& room = house::kRooms[static_cast<size_t>(RoomId::Bedroom)];
    BuildBackdrop(root, room.wall, "Vacuum the floor");
    SpriteChild(root, "Floor", kFloorCentre, {.size = kFloorSize, .color = Rgb(room.floor)}, kOrderFloor);
    SpriteChild(root, "Rug", {0.2f, 0.3f, 0.45f},
                {.size = {3.6f, 4.6f},
                 .kind = ShapeKind::RoundedRectangle,
                 .color = Rgb(0xE8C7A0),
                 .cornerRadius = 0.3f,
                 .outlineWidth = 0.08f,
                 .outlineColor = Rgb(0xC99E6E)},
                kOrderRug);
    // The pivot is the middle of the left side, so the position marks the bed's left edge. This
    // matches the MiddleLeft anchor set below; with a centred pivot, half the bed would hang past
    // the snapped point.
    SceneObject& bed = SpriteChild(root, "BedFoot", {-2.4f, 3.4f, 0.4f},
                                   {.size = {1.3f, 1.6f},
                                    .kind = ShapeKind::RoundedRectangle,
                                    .color = Rgb(0x8E6E9E),
                                    .cornerRadius = 0.2f,
                                    .pivot = {0.0f, 0.5f}},
                                   kOrderBed);
    // Has the bed's pivot too, so their left edges line up at x 0. It runs from y -0.8, the bed's
    // lower edge, up to 0.3 and leaves the top free for the pillow.
    SpriteChild(bed, "Blanket", {0.0f, -0.25f, -0.01f},
                {.size = {1.3f, 1.1f},
                 .kind = ShapeKind::RoundedRectangle,
                 .color = Rgb(0xB39DDB),
                 .cornerRadius = 0.2f,
                 .pivot = {0.0f, 0.5f}},
                kOrderBed);
    SpriteChild(bed, "Pillow", {0.35f, 0.55f, -0.01f},
                {.size = {0.7f, 0.35f},
                 .kind = ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFFFFF),
                 .cornerRadius = 0.15f},
                kOrderBed);

    auto& manager = root.AddComponent<C_FloorMananger>();
    manager.eLevel = E_Level::floor;
    root.AddComponent<Level>().mananger = &manager;
    auto& border = bed.AddComponent<C_BorderAuto>();
    border.me_position = BorderAnchor::MiddleLeft;
    manager.c_borderAuto = &border;

    // Sits at the root's origin, so kPlaces can be read as positions local to the task root.
    SceneObject& targets = Child(root, "Targets", {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < static_cast<int>(kPlaces.size()); ++i) {
        C_TrashFloor& trash = BuildTarget(targets, i, manager);
        // The two lists are filled in step: entry i of c_trashFloor is the component on the object
        // in entry i of mh_mud. Despite its name, mh_mud holds the paper scraps as well.
        manager.c_trashFloor.push_back(&trash);
        manager.mh_mud.push_back(&trash.sceneObject());
    }
    manager.c_vacuum = &BuildVacuum(root);
}

}  // namespace

// Only wraps the builder; the objects are made when the template runs it on a root. The lambda
// captures nothing, so it depends on no state from this call.
std::shared_ptr<engine::Template> FloorLevelTemplate() {
    return std::make_shared<engine::Template>("Task_floor", [](SceneObject& root) { BuildFloor(root); });
}

}  // namespace scenes

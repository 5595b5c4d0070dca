// The stairs task: a loft staircase without its treads. The bottom panel lays three steps and then six
// nails or bolts on them; a second panel brings the hammer and the screwdriver to finish them.
//
// Depth (world z; the task root stands at house::kZTask): the main camera's pointer ray reaches only to
// about z 0, so the tools and the turning area over the stairs stand in front of it, and everything the
// tools' and carriers' rays look for lies within their 10 units behind them.
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/physics/BoxCollider.h"
#include "game/LevelsManagerBase.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_InstrumentSelection.h"
#include "levels/cleaning/C_MarkTarget.h"
#include "levels/cleaning/C_Nail.h"
#include "levels/cleaning/C_Screwdriver.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/cleaning/C_StepInstrument.h"
#include "levels/cleaning/C_StepTarget.h"
#include "scenes/game/HouseLayout.h"
#include "scenes/levels/CleaningLevels.h"
#include "scenes/levels/WashParts.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// ---- Stairs layout (local to the task root) ----
constexpr int kInk = 0x3B2F2A;
constexpr int kWood = 0xB9834F;
constexpr int kWoodDark = 0x7A5234;
constexpr int kHighlight = 0xFFB300;
constexpr float kTitleY = 3.55f;  // under the HUD
// What the player carries is at least 64 px on its shorter side in the 486 x 864 window.
constexpr Vector2 kStepSize{1.9f, 0.76f};
constexpr float kFastener = 0.76f;      // a nail or bolt while carried
constexpr float kFastenerMark = 0.5f;   // where one goes on a step
constexpr float kFastenerIcon = 0.46f;  // on its panel icon
constexpr float kScrewdriverPictureY = -0.4f;
constexpr float kScrewdriverPictureScale = 0.6f;
constexpr std::array<Vector3, 3> kSlots{{{-1.05f, -1.55f, 0.0f}, {0.0f, -0.05f, 0.0f}, {1.05f, 1.45f, 0.0f}}};
constexpr float kMarkDx = 0.55f;  // marks left and right of a step's middle
constexpr float kMarkZ = -0.1f;   // in front of the step slots
constexpr Vector2 kMarkBox{0.5f, 0.42f};
constexpr float kMarkOutline = 0.6f / C_MarkTarget::kOutlineScale;  // drawn at 8 times its size
constexpr float kArrowsRing = 0.7f / C_MarkTarget::kArrowsBoltScale;
// The bottom panels. Panel 0 rises from below the screen; panel 1 slides in from the right.
constexpr float kPanelY = -3.95f;
constexpr Vector2 kPanelSize{5.3f, 1.6f};
constexpr float kPanel0Z = -5.0f;  // world 3
constexpr float kPanel1Z = -9.0f;  // world -1
constexpr float kPanel1OutX = 6.2f;
constexpr std::array<float, 3> kPanel0IconX{-1.65f, 0.0f, 1.65f};
constexpr std::array<float, 2> kPanel1IconX{-1.25f, 1.25f};
constexpr Vector2 kIconSize{1.45f, 1.3f};
constexpr Vector2 kToolIconSize{2.4f, 1.3f};
// The hammer hangs down the middle of its icon (as a picture, and once it is back), so its label stands
// to the right of it and the picture to the left.
constexpr float kHammerLabelX = 0.62f;
constexpr float kHammerLabel = 0.2f;  // 17 px, clear of the handle
constexpr float kIconLabel = 0.24f;
constexpr Vector2 kHammerPictureAt{-0.55f, 0.3f};
constexpr float kHammerPictureScale = 0.5f;
constexpr float kToolHolderZ = -0.5f;  // tools in front of their panel: world -1.5
// Carriers wait below the screen, in front of the stairs (world 2).
constexpr Vector3 kCarrierHolder{0.0f, -1.5f, -6.0f};
// The turning area over the stairs, in front of the tools (world -2.5), clear of the bottom panels.
constexpr Vector3 kTurningCentre{0.0f, 0.7f, -10.5f};
// Spans y -1.9 to 3.3, which takes in all three steps and ends well above the panels' top at
// -3.15.
constexpr Vector2 kTurningSize{5.6f, 5.2f};
// Sorting orders, back to front.
constexpr int kOrderWall = 0, kOrderStairs = 1, kOrderSlot = 2, kOrderMark = 3, kOrderArrows = 4,
              kOrderPanel = 5, kOrderIcon = 6, kOrderPicture = 7, kOrderCarried = 9, kOrderFlash = 10,
              kOrderTitle = 11;

// One shape serves the slot's outline, the laid step, the carried plank and the icon; only colours
// and rim differ, so swapping sprites does not change the size.
ShapeLook PlankLook(int colour, int outline, float outlineWidth) {
    return {.size = kStepSize,
            .kind = ShapeKind::RoundedRectangle,
            .color = Rgb(colour),
            .cornerRadius = 0.08f,
            .outlineWidth = outlineWidth,
            .outlineColor = Rgb(outline)};
}

SpritePtr NailSprite(float size) {
    return MakeSprite("Nail", {.size = {size, size},
                               .kind = ShapeKind::Ellipse,
                               .color = Rgb(0xB8C0C8),
                               .outlineWidth = 0.05f,
                               .outlineColor = Rgb(0x4A5560)});
}

SpritePtr BoltSprite(float size) {
    return MakeSprite("Bolt", {.size = {size, size},
                               .kind = ShapeKind::RoundedRectangle,
                               .color = Rgb(0xE0B84C),
                               .cornerRadius = size * 0.25f,
                               .outlineWidth = 0.05f,
                               .outlineColor = Rgb(0x6E5518),
                               .label = "+",
                               .labelColor = Rgb(kInk),
                               .labelSize = size * 0.8f});
}

// Builds the scenery alone and gives it no boxes. Apart from the title it stands at positive
// depths, behind the step slots at z 0.
void BuildStaircase(SceneObject& root) {
    SpriteChild(root, "Background", {0.0f, 0.0f, 0.6f},
                {.size = {5.8f, 10.2f}, .color = Rgb(house::kRooms[static_cast<size_t>(RoomId::Loft)].wall)},
                kOrderWall);
    SpriteChild(root, "Floor", {0.0f, -3.0f, 0.55f}, {.size = {5.8f, 4.4f}, .color = Rgb(0xA88E72)},
                kOrderWall);
    SpriteChild(root, "LoftEdge", {0.0f, 2.55f, 0.5f}, {.size = {5.8f, 0.35f}, .color = Rgb(kWoodDark)},
                kOrderStairs);
    // Two side beams run from the floor to the loft edge.
    for (int side = 0; side < 2; ++side) {
        SceneObject& beam =
            SpriteChild(root, side == 0 ? "BeamBack" : "BeamFront", {side == 0 ? -0.15f : 0.15f, 0.0f, 0.4f},
                        {.size = {0.32f, 5.6f},
                         .kind = ShapeKind::RoundedRectangle,
                         .color = Rgb(kWoodDark),
                         .cornerRadius = 0.1f},
                        kOrderStairs);
        // The beams must follow the steps: 1.05 across for 1.5 up is a lean of about 35 degrees
        // from the vertical. Change this angle together with kSlots.
        beam.transform().SetLocalEulerAngles({0.0f, 0.0f, -35.0f});
    }
    SpriteChild(root, "Title", {0.0f, kTitleY, -0.2f},
                {.size = {3.6f, 0.55f},
                 .kind = ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFFFFF, 0.85f),
                 .cornerRadius = 0.2f,
                 .label = "Mend the stairs",
                 .labelColor = Rgb(kInk),
                 .labelSize = 0.3f},
                kOrderTitle);
}

// Index i counts from the bottom step and must be 0 to 2, the range of kSlots.
C_StepTarget& BuildSlot(SceneObject& root, int i) {
    SceneObject& slot = Child(root, "StepSlot_" + std::to_string(i), kSlots[static_cast<size_t>(i)]);
    slot.SetTag("StepTarget");
    Box(slot, kStepSize);
    auto& target = slot.AddComponent<C_StepTarget>();
    // The renderer starts without a sprite, so the slot shows nothing until one of the two below
    // is put on it.
    target.mh_spriteRenderer = &Draw(slot, nullptr, kOrderSlot);
    // Entry 0 is the highlighted outline and entry 1 the finished step, which looks just like the
    // carried plank. Keep this order.
    target.ms_sprite = {MakeSprite("StepOutline", PlankLook(0xFFF3D6, kHighlight, 0.09f)),
                        MakeSprite("Step", PlankLook(kWood, kWoodDark, 0.05f))};
    return target;
}

// Two marks belong to each step: i / 2 picks the step and i % 2 the side. Mark 3 is the right one
// on the middle step, at (0.55, -0.05). With three slots i must stay below 6.
C_MarkTarget& BuildMark(SceneObject& root, int i, C_Hammer& hammer, C_Screwdriver& screwdriver) {
    const Vector3 slot = kSlots[static_cast<size_t>(i / 2)];
    const float dx = i % 2 == 0 ? -kMarkDx : kMarkDx;
    SceneObject& mark = Child(root, "Mark_" + std::to_string(i), {slot.x + dx, slot.y, kMarkZ});
    mark.SetTag("MarkTarget");
    auto& box = Box(mark, kMarkBox);
    // The fastener is drawn on its own child, so turning, moving or scaling it leaves the mark's
    // box and the arrows beside it unchanged.
    SceneObject& drawn = Child(mark, "Fastener", {0.0f, 0.0f, -0.01f});
    // The fill is fully transparent, so only the rim is seen and the fastener shows through the
    // ring.
    SceneObject& arrows = SpriteChild(mark, "TurnArrows", {0.0f, 0.0f, -0.02f},
                                      {.size = {kArrowsRing, kArrowsRing},
                                       .kind = ShapeKind::Ellipse,
                                       .color = Rgb(0xFFFFFF, 0.0f),
                                       .outlineWidth = kArrowsRing * 0.12f,
                                       .outlineColor = Rgb(0x2E7D32)},
                                      kOrderArrows);
    // A plain ring looks the same at every angle. The dot on its rim is a child of the ring and
    // makes its turning visible.
    SpriteChild(arrows, "Tip", {kArrowsRing * 0.5f, 0.0f, -0.01f},
                {.size = {kArrowsRing * 0.3f, kArrowsRing * 0.3f},
                 .kind = ShapeKind::Ellipse,
                 .color = Rgb(0x2E7D32)},
                kOrderArrows);
    arrows.SetActive(false);
    auto& target = mark.AddComponent<C_MarkTarget>();
    target.c_hammer = &hammer;
    target.c_screwdriver = &screwdriver;
    target.mh_arrows = &arrows;
    target.mh_bolt = &drawn.transform();
    target.mh_spriteRenderer = &Draw(drawn, nullptr, kOrderMark);
    target.ms_sprite = MakeSprite("MarkOutline", {.size = {kMarkOutline, kMarkOutline},
                                                  .kind = ShapeKind::Ellipse,
                                                  .color = Rgb(0xFFF3D6, 0.6f),
                                                  .outlineWidth = kMarkOutline * 0.18f,
                                                  .outlineColor = Rgb(kHighlight)});
    target.mb_collider = &box;
    // The box starts switched off. It lies at z -0.1, in front of the step slot, so while it is on
    // it stands between the carriers and the slot they aim for.
    box.enabled = false;
    return target;
}

C_InstrumentSelection& BuildIcon(SceneObject& panel, C_StairsMananger& manager, int id, float x,
                                 const char* label, Vector2 size, float labelX = 0.0f,
                                 float labelSize = kIconLabel) {
    SceneObject& icon = SpriteChild(panel, std::string("Icon_") + label, {x, 0.05f, -0.05f},
                                    {.size = size,
                                     .kind = ShapeKind::RoundedRectangle,
                                     .color = Rgb(0xFFF8EC),
                                     .cornerRadius = 0.2f,
                                     .outlineWidth = 0.05f,
                                     .outlineColor = Rgb(kWoodDark)},
                                    kOrderIcon);
    SpriteChild(icon, "Label", {labelX, -0.45f, -0.02f},
                {.size = {size.x - 2.0f * std::fabs(labelX), 0.3f},
                 .color = Rgb(0xFFFFFF, 0.0f),
                 .label = label,
                 .labelColor = Rgb(kInk),
                 .labelSize = labelSize},
                kOrderPicture);
    Box(icon, size);
    auto& selection = icon.AddComponent<C_InstrumentSelection>();
    selection.c_stairsMananger = &manager;
    selection.mh_spriteRenderer = icon.GetComponent<engine::SpriteRenderer>();
    selection.ac_scale = engine::Curve{{0.0f, 1.0f}, {0.5f, 1.15f}, {1.0f, 1.0f}};
    selection._idInstrument = id;
    return selection;
}

SceneObject& BuildPanel(SceneObject& root, const char* name, Vector3 at) {
    return SpriteChild(root, name, at,
                       {.size = kPanelSize,
                        .kind = ShapeKind::RoundedRectangle,
                        .color = Rgb(kWood),
                        .cornerRadius = 0.25f,
                        .outlineWidth = 0.06f,
                        .outlineColor = Rgb(kWoodDark)},
                       kOrderPanel);
}

// A small picture of a fastener or plank on an icon.
void IconPicture(C_InstrumentSelection& icon, SpritePtr sprite, Vector3 scale = {1, 1, 1}) {
    // Raised by 0.12 to stay clear of the label, and slightly nearer than the icon so that it lies
    // on top.
    SceneObject& picture = Child(icon.sceneObject(), "Picture", {0.0f, 0.12f, -0.02f});
    Draw(picture, std::move(sprite), kOrderPicture);
    picture.transform().SetLocalScale(scale);
}

// The curve is 0 at both ends and so holds no position of its own. The carriers and both tools use
// it for their way back.
engine::Curve ReturnCurve() {
    return engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
}

C_StepInstrument& BuildStepCarrier(SceneObject& holder) {
    // Together with the holder's -1.5 this is y -6.5 under the task root, below the background's
    // lower edge at -5.1.
    SceneObject& carrier = Child(holder, "StepCarrier", {-0.55f, -5.0f, 0.0f});
    Box(carrier, kStepSize);
    // The plank hangs on a child so that it can be moved on its own while the carrier keeps the
    // box.
    SceneObject& plank = Child(carrier, "Plank", {0.0f, 0.0f, 0.0f});
    Draw(plank, MakeSprite("CarriedStep", PlankLook(kWood, kWoodDark, 0.05f)), kOrderCarried);
    auto& step = carrier.AddComponent<C_StepInstrument>();
    step.mh_stairs = &plank.transform();
    step.ac_returnX = ReturnCurve();
    step.ac_returnY = ReturnCurve();
    return step;
}

C_Nail& BuildFastenerCarrier(SceneObject& holder) {
    SceneObject& carrier = Child(holder, "FastenerCarrier", {0.0f, -5.0f, 0.0f});
    Box(carrier, {0.42f, 0.42f});
    SceneObject& ray = Child(carrier, "Ray", {0.0f, 0.0f, 0.0f});
    SceneObject& drawn = Child(carrier, "Fastener", {0.0f, 0.0f, 0.0f});
    auto& nail = carrier.AddComponent<C_Nail>();
    nail.mh_ray = &ray.transform();
    nail.mh_nail = &drawn.transform();
    nail.mh_SpriteRenderer = &Draw(drawn, NailSprite(kFastener), kOrderCarried);
    nail.ms_usedSprite = {NailSprite(kFastener), BoltSprite(kFastener)};
    nail.ms_markSprite = {NailSprite(kFastenerMark), BoltSprite(kFastenerMark)};
    nail.ac_returnX = ReturnCurve();
    nail.ac_returnY = ReturnCurve();
    return nail;
}

// The pivot is at 0.6 of the height, which leaves 0.42 of the handle above it. DrawHammer puts the
// head's centre at just that height.
SpritePtr HammerHandle(int outline) {
    return MakeSprite("Handle", {.size = {0.24f, 1.05f},
                                 .kind = ShapeKind::RoundedRectangle,
                                 .color = Rgb(0xC98B4E),
                                 .cornerRadius = 0.1f,
                                 .outlineWidth = 0.05f,
                                 .outlineColor = Rgb(outline),
                                 .pivot = {0.5f, 0.6f}});
}

SpritePtr ScrewdriverGrip(int outline) {
    return MakeSprite("Grip", {.size = {0.42f, 0.8f},
                               .kind = ShapeKind::RoundedRectangle,
                               .color = Rgb(0xE53935),
                               .cornerRadius = 0.16f,
                               .outlineWidth = 0.05f,
                               .outlineColor = Rgb(outline),
                               .pivot = {0.5f, -0.7f}});
}

// The hammer's look on `at`: the handle drawn there, the head a child. Its pivot lies a little below the
// head, which comes down on the nail.
engine::SceneObject& DrawHammer(SceneObject& at, int order) {
    Draw(at, HammerHandle(kWoodDark), order);
    // The head is returned because BuildHammer moves it apart from the handle and hangs the flash
    // on it.
    return SpriteChild(at, "Head", {0.0f, 0.42f, -0.01f},
                       {.size = {0.95f, 0.42f},
                        .kind = ShapeKind::RoundedRectangle,
                        .color = Rgb(0x7D8790),
                        .cornerRadius = 0.08f,
                        .outlineWidth = 0.05f,
                        .outlineColor = Rgb(0x3C434A)},
                       order + 1);
}

// The screwdriver's look on `at`: the grip drawn there, the shaft a child. Its pivot is the tip, which goes
// onto the bolt.
void DrawScrewdriver(SceneObject& at, int order) {
    // Here the part on the object itself takes the higher order, unlike the hammer, so that the
    // grip covers the end of the shaft.
    Draw(at, ScrewdriverGrip(0x7F1D1D), order + 1);
    SpriteChild(
        at, "Shaft", {0.0f, 0.3f, -0.01f},
        {.size = {0.1f, 0.62f}, .color = Rgb(0x9EA7AF), .outlineWidth = 0.02f, .outlineColor = Rgb(0x4A5560)},
        order);
}

C_Hammer& BuildHammer(SceneObject& holder) {
    // At 15.5 the hammer is far to the right of the view even when its panel has slid in to x 0.
    // Its depth comes from the holder.
    SceneObject& hammer = Child(holder, "Hammer", {15.5f, 1.8f, 0.0f});
    // The box spans the head (where the five rays look for a nail) and the pivot, which lands on the icon
    // tapped: the press that brings the hammer out also takes it up.
    Box(hammer, {0.95f, 0.9f}, {0.0f, 0.2f});
    SceneObject& head = DrawHammer(hammer, kOrderCarried);
    // As a child of the head the flash follows every movement of the head. It has no sprite at
    // first and stays unseen.
    SceneObject& flash = Child(head, "Flash", {0.0f, -0.35f, -0.02f});
    auto& flashRenderer = Draw(flash, nullptr, kOrderFlash);
    // The ray starts near the middle of the head, whose centre is at 0.42, and not at the pivot.
    SceneObject& ray = Child(hammer, "Ray", {0.0f, 0.4f, 0.0f});
    auto& tool = hammer.AddComponent<C_Hammer>();
    tool.mh_ray = &ray.transform();
    tool.mh_molotok = &head.transform();
    // DrawHammer has to run before this, as it is what puts the renderer on the hammer. This is
    // the handle's renderer; the head has its own.
    tool.mh_usedSpriteRendere = hammer.GetComponent<engine::SpriteRenderer>();
    // Both sprites share size and pivot, so changing between plain and highlighted does not shift
    // the handle.
    tool.ms_sprite = {HammerHandle(kWoodDark), HammerHandle(kHighlight)};
    tool.mh_molotokSpriteRenderer = &flashRenderer;
    // Two frames of the flash, 0.7 and then 0.55 wide.
    for (int i = 0; i < 2; ++i)
        tool.ms_molotokSprite.push_back(
            MakeSprite("Flash_" + std::to_string(i), {.size = {0.7f - 0.15f * static_cast<float>(i), 0.35f},
                                                      .kind = ShapeKind::Ellipse,
                                                      .color = Rgb(0xFFE45C, 0.9f),
                                                      .outlineWidth = 0.04f,
                                                      .outlineColor = Rgb(0xFF8F00)}));
    tool.ac_returnX = ReturnCurve();
    tool.ac_returnY = ReturnCurve();
    return tool;
}

C_Screwdriver& BuildScrewdriver(SceneObject& holder) {
    SceneObject& screwdriver = Child(holder, "Screwdriver", {15.5f, 1.5f, 0.0f});
    // The box runs from just below the tip, at -0.05, to 1.45, past the top of the grip at 1.36,
    // so the tool can be taken anywhere along its length.
    Box(screwdriver, {0.6f, 1.5f}, {0.0f, 0.7f});
    DrawScrewdriver(screwdriver, kOrderCarried);
    auto& tool = screwdriver.AddComponent<C_Screwdriver>();
    // The first ray starts at the tip, which is the pivot, and the second 0.18 further up the
    // shaft.
    tool.mh_rays.push_back(&Child(screwdriver, "Ray_0", {0.0f, 0.0f, 0.0f}).transform());
    tool.mh_rays.push_back(&Child(screwdriver, "Ray_1", {0.0f, 0.18f, 0.0f}).transform());
    // This is the grip's renderer, so highlighting recolours the grip's rim and leaves the shaft
    // as it is.
    tool.mh_usedSpriteRendere = screwdriver.GetComponent<engine::SpriteRenderer>();
    tool.ms_sprite = {ScrewdriverGrip(0x7F1D1D), ScrewdriverGrip(kHighlight)};
    tool.ac_returnX = ReturnCurve();
    tool.ac_returnY = ReturnCurve();
    tool.ac_usedX = ReturnCurve();
    tool.ac_usedY = ReturnCurve();
    return tool;
}

void BuildStairs(SceneObject& root) {
    root.transform().SetLocalPosition({0.0f, 0.0f, house::kZTask});
    BuildStaircase(root);
    auto& manager = root.AddComponent<C_StairsMananger>();
    manager.eLevel = E_Level::stairs;
    root.AddComponent<Level>().mananger = &manager;

    // Panels and tools first: the marks hand their fasteners to the tools.
    SceneObject& panel0 = BuildPanel(root, "Panel_0", {0.0f, C_StairsMananger::kPanel0Parked, kPanel0Z});
    SceneObject& panel1 = BuildPanel(root, "Panel_1", {kPanel1OutX, kPanelY, kPanel1Z});
    SceneObject& tools = Child(panel1, "Tools", {0.0f, 0.0f, kToolHolderZ});
    C_Hammer& hammer = BuildHammer(tools);
    C_Screwdriver& screwdriver = BuildScrewdriver(tools);
    hammer.c_stairsMananger = &manager;
    hammer.c_screwdriver = &screwdriver;
    screwdriver.c_stairsMananger = &manager;
    screwdriver.c_hammer = &hammer;
    manager.c_hammer = &hammer;
    manager.c_screwdriver = &screwdriver;
    manager.mh_panel_0 = &panel0.transform();
    manager.mh_panel_1 = &panel1.transform();
    manager.ac_panel_0_move = engine::Curve::EaseInOut(0.0f, C_StairsMananger::kPanel0Parked, 1.0f, kPanelY);
    manager.ac_panel_1_move = engine::Curve::EaseInOut(0.0f, kPanel1OutX, 1.0f, 0.0f);

    const std::array<const char*, 3> labels0{"Step", "Nail", "Bolt"};
    for (int id = 0; id < 3; ++id)
        manager.c_instrumentSelection.push_back(&BuildIcon(panel0, manager, id,
                                                           kPanel0IconX[static_cast<size_t>(id)],
                                                           labels0[static_cast<size_t>(id)], kIconSize));
    const std::array<const char*, 2> labels1{"Hammer", "Screwdriver"};
    for (int i = 0; i < 2; ++i)
        manager.c_instrumentSelection.push_back(
            &BuildIcon(panel1, manager, C_StairsMananger::kHammer + i, kPanel1IconX[static_cast<size_t>(i)],
                       labels1[static_cast<size_t>(i)], kToolIconSize, i == 0 ? kHammerLabelX : 0.0f,
                       i == 0 ? kHammerLabel : kIconLabel));
    IconPicture(*manager.c_instrumentSelection[0], MakeSprite("StepIcon", PlankLook(kWood, kWoodDark, 0.05f)),
                {0.55f, 0.5f, 1.0f});
    IconPicture(*manager.c_instrumentSelection[1], NailSprite(kFastenerIcon));
    IconPicture(*manager.c_instrumentSelection[2], BoltSprite(kFastenerIcon));
    // Bolts are offered with nails, once the steps are laid; the screwdriver icon always answers.
    C_InstrumentSelection& nailIcon = *manager.c_instrumentSelection[C_StairsMananger::kNail];
    C_InstrumentSelection& boltIcon = *manager.c_instrumentSelection[C_StairsMananger::kBolt];
    nailIcon.onActiv += engine::Bind(&boltIcon, &C_InstrumentSelection::ActivSelection);
    nailIcon.onDiactiv += engine::Bind(&boltIcon, &C_InstrumentSelection::DiactivSelection);
    manager.c_instrumentSelection[C_StairsMananger::kScrewdriver]->_activ = true;
    // The tools as pictures lying on their icons until they are brought out.
    for (int i = 0; i < 2; ++i) {
        const auto id = static_cast<size_t>(C_StairsMananger::kHammer + i);
        const bool hammer = i == 0;
        SceneObject& picture = Child(
            manager.c_instrumentSelection[id]->sceneObject(), "ToolPicture",
            {hammer ? kHammerPictureAt.x : 0.0f, hammer ? kHammerPictureAt.y : kScrewdriverPictureY, -0.02f});
        if (hammer)
            DrawHammer(picture, kOrderPicture);
        else
            DrawScrewdriver(picture, kOrderPicture);
        const float scale = hammer ? kHammerPictureScale : kScrewdriverPictureScale;
        picture.transform().SetLocalScale({scale, scale, 1.0f});
        manager.mh_instrumentSpriteRenderer[static_cast<size_t>(i)] =
            picture.GetComponent<engine::SpriteRenderer>();
    }

    SceneObject& carriers = Child(root, "Carriers", kCarrierHolder);
    C_StepInstrument& step = BuildStepCarrier(carriers);
    C_Nail& nail = BuildFastenerCarrier(carriers);
    step.c_stairsMananger = &manager;
    nail.c_stairsMananger = &manager;
    manager.c_stepInstrument = &step;
    manager.c_nail = &nail;
    for (int i = 0; i < 3; ++i) step.c_stepTarget.push_back(&BuildSlot(root, i));
    for (int i = 0; i < C_StairsMananger::kMarks; ++i)
        nail.c_markTarget.push_back(&BuildMark(root, i, hammer, screwdriver));

    SceneObject& turning = Child(root, "TurningArea", kTurningCentre);
    turning.SetTag("Dishes");
    Box(turning, kTurningSize);
}

}  // namespace

std::shared_ptr<engine::Template> StairsLevelTemplate() {
    // The lambda captures nothing, so each root it is given is built from the constants above and
    // shares no objects with another.
    return std::make_shared<engine::Template>("Task_stairs", [](SceneObject& root) { BuildStairs(root); });
}

}  // namespace scenes

// The dishes task: four dirty dishes come one by one into the kitchen sink under the tap, the sponge waits
// on the right, the paw comes up on the left to take each clean dish; then the drying stage, a rack with
// the clean dishes waiting in a column at the right edge.
#include <array>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/cleaning/C_Buble.h"
#include "levels/cleaning/C_DishesMananger.h"
#include "levels/cleaning/C_DishesPanel.h"
#include "levels/cleaning/C_Dishes_0.h"
#include "levels/cleaning/C_Dishes_1.h"
#include "levels/cleaning/C_Krane.h"
#include "levels/cleaning/C_WispMover.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/WashLevels.h"
#include "scenes/levels/WashParts.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// ---- Washing stage (local to the task root, which stands at world z 8) ----
constexpr Vector3 kCounter{0.0f, -0.3f, 0.4f};
// Reaches from y -2.35 to 1.75 and leaves a rim around the basin, which covers -1.55 to 1.35. Both
// share kOrderSink, with the basin 0.1 nearer in z.
constexpr Vector2 kCounterSize{5.8f, 4.1f};
constexpr Vector3 kBasin{0.0f, -0.1f, 0.3f};
constexpr Vector2 kBasinSize{4.3f, 2.9f};
// The dish in the sink lies nearer the camera than the sponge's drag depth (world -3): the sponge's ray
// runs back towards the camera and meets the dish first.
constexpr Vector3 kSink{0.0f, -0.1f, -12.0f};
// Local to the sink, whose x is 0. The widest dish is 2.0 across, so its right edge waits at -3.4.
constexpr float kDishOffX = -4.4f;   // off the left edge, where each dish waits
constexpr float kDishGoneY = -9.0f;  // local to the sink: down off screen with the paw
// The spout ends at y 1.1 while the stream starts at about 1.28. The overlap is hidden because the
// tap sorts above the water, so the stream seems to come out of the spout.
constexpr Vector3 kSpout{0.0f, 1.55f, 0.0f};
constexpr Vector3 kHandle{0.95f, 1.75f, -0.2f};  // its hint arrow stays clear of the bar
constexpr Vector2 kHandleSize{1.0f, 0.7f};
// The splash hangs 0.7 below this point, at y -0.1, which is the centre of the dish in the sink.
// Moving the sink means moving this too.
constexpr Vector3 kWater{0.0f, 0.6f, -0.2f};
// The paw waits below the screen on the left and comes up beside the sink; its collider lies behind the
// dish's depth, within the dish's ray.
constexpr float kPawX = -1.35f;
// World z is 8 - 3 = 5, against 8 - 12 = -4 for the dish, so the paw lies 9 units behind it.
constexpr float kPawZ = -3.0f;
// Even the sign stays low here: its upper edge is at -6.6 + 0.85 + 0.3 + 0.225 = -5.225.
constexpr float kPawHiddenY = -6.6f;
// The sign's upper edge comes to -1.775, still below the largest dish in the sink, whose lower
// edge is at -1.1.
constexpr float kPawShownY = -3.15f;
constexpr Vector2 kPawSize{1.5f, 1.7f};
constexpr float kPawGlow = 0.12f;
constexpr Vector2 kPawSign{1.9f, 0.45f};
// The sign is 0.45 tall, so its lower edge clears the paw by 0.3 - 0.225 = 0.075.
constexpr float kPawSignRise = 0.3f;  // the sign's centre above the paw's top
// Sorting orders, back to front.
constexpr int kOrderSink = 1, kOrderPaw = 2, kOrderDish = 3, kOrderDirt = 4, kOrderBubble = 5,
              kOrderWater = 6, kOrderTap = 7;

// ---- Drying stage ----
constexpr Vector2 kRack{-0.7f, 0.55f};
constexpr Vector2 kRackSize{4.1f, 5.8f};
// Columns 0.85 either side of the rack's centre x of -0.7, in stage coordinates.
constexpr std::array<float, 2> kRackX{-1.55f, 0.15f};
constexpr std::array<float, 3> kRackY{2.35f, 0.55f, -1.25f};
constexpr float kPanelX = 2.81f;       // snapped to the right edge when the stage opens
// Puts the column at x 2.81 - 0.66 = 2.15 before snapping. The backing is 1.25 wide, so it begins
// at 1.525, right of the rack's edge at 1.35.
constexpr float kPanelSlotX = -0.66f;  // slots left of the panel's origin
// Four slots serve six dishes, so two must wait at the home below. At 0.45 a dish 1.6 tall takes
// 0.72 of the 1.6 between slots.
constexpr std::array<float, 4> kSlotY{2.55f, 0.95f, -0.65f, -2.25f};
constexpr float kPanelHomeY = -6.5f;         // dishes slide up into the slots from below the screen
constexpr Vector2 kDryDishSize{1.6f, 1.6f};  // the ghost; 0.45 of a dish waits in a slot

constexpr int kInk = 0x3B2F2A;

// One row describes a dish for either stage; size sets both the drawn shape and the collider, so
// they stay equal.
struct DishLook {
    const char* name;
    engine::ShapeKind kind;
    Vector2 size;
    int colour;
    int rim;
    bool handle;  // a back part drawn behind the others
};

// The order here is the order of the manager's c_dishes_0 list.
constexpr std::array<DishLook, 4> kWashDishes{{
    {"Plate", engine::ShapeKind::Ellipse, {2.0f, 2.0f}, 0xFFFFFF, 0x6FA8DC, false},
    {"Bowl", engine::ShapeKind::Ellipse, {1.9f, 1.6f}, 0xF7E3C5, 0xD08B4A, false},
    {"Dish", engine::ShapeKind::RoundedRectangle, {2.0f, 1.5f}, 0xE6F2E1, 0x6FAF6A, false},
    {"Saucer", engine::ShapeKind::Ellipse, {1.7f, 1.7f}, 0xFDF0F5, 0xD9779C, false},
}};

// At least 1.5 on the shorter side, so a dish waiting at 0.45 is still a finger's width.
constexpr std::array<DishLook, 6> kDryDishes{{
    {"Plate", engine::ShapeKind::Ellipse, {1.6f, 1.6f}, 0xFFFFFF, 0x6FA8DC, false},
    {"Bowl", engine::ShapeKind::Ellipse, {1.75f, 1.5f}, 0xF7E3C5, 0xD08B4A, false},
    {"Mug", engine::ShapeKind::RoundedRectangle, {1.5f, 1.6f}, 0xFFE08A, 0xC9952B, true},
    {"Dish", engine::ShapeKind::RoundedRectangle, {1.8f, 1.5f}, 0xE6F2E1, 0x6FAF6A, false},
    {"Cup", engine::ShapeKind::RoundedRectangle, {1.5f, 1.55f}, 0xCFE3F7, 0x4F86C6, true},
    {"Saucer", engine::ShapeKind::Ellipse, {1.6f, 1.6f}, 0xFDF0F5, 0xD9779C, false},
}};

ShapeLook Look(const DishLook& d, Vector2 size) {
    return {.size = size,
            .kind = d.kind,
            .color = Rgb(d.colour),
            .cornerRadius = 0.3f,
            .outlineWidth = 0.09f,
            .outlineColor = Rgb(d.rim)};
}

std::vector<SpritePtr> DirtSprites(const char* name, float size) {
    const int tints[] = {0x7A5A35, 0x8E6B3E, 0x6C7A3A};
    std::vector<SpritePtr> out;
    for (int i = 0; i < 3; ++i) {
        const float s = size * (1.0f - 0.12f * static_cast<float>(i));
        out.push_back(MakeSprite(
            std::string(name) + std::to_string(i),
            {.size = {s * 1.25f, s}, .kind = engine::ShapeKind::Ellipse, .color = Rgb(tints[i], 0.9f)}));
    }
    return out;
}

// Three frames of the stream and three of its splash, played at 8 a second.
void WaterFrames(C_DishesMananger& manager) {
    const float widths[] = {0.3f, 0.36f, 0.33f};
    // Paired by index with the stream widths, so the widest splash, 0.95, comes with the widest
    // stream, 0.36. The height is 0.45 of the width.
    const float splash[] = {0.75f, 0.95f, 0.85f};
    for (int i = 0; i < 3; ++i) {
        // List 0 holds the stream and list 1 the splash, matching the indexes of
        // mh_waterSpriteRenderer set in BuildSinkAndTap.
        manager.ms_waterSprite_0.push_back(
            MakeSprite("Water_" + std::to_string(i), {.size = {widths[i], 1.35f},
                                                      .kind = engine::ShapeKind::RoundedRectangle,
                                                      .color = Rgb(0x7CC7F0, 0.85f),
                                                      .cornerRadius = 0.12f,
                                                      .outlineWidth = 0.04f,
                                                      .outlineColor = Rgb(0xFFFFFF, 0.8f)}));
        manager.ms_waterSprite_1.push_back(
            MakeSprite("Splash_" + std::to_string(i), {.size = {splash[i], splash[i] * 0.45f},
                                                       .kind = engine::ShapeKind::Ellipse,
                                                       .color = Rgb(0xBFE6FA, 0.8f),
                                                       .outlineWidth = 0.03f,
                                                       .outlineColor = Rgb(0xFFFFFF)}));
    }
}

// The paw, one sprite per character; the scene's own is the bear's.
void BuildPaw(SceneObject& stage, C_DishesMananger& manager) {
    struct Paw {
        CharacterType type;
        int colour;
    };
    // The bear must stay first: the paw is drawn with the front entry of the list filled from this
    // table.
    const Paw paws[] = {{CharacterType::Bear, 0x9C6B43},
                        {CharacterType::Bunny, 0xF3E6DC},
                        {CharacterType::Kitten, 0xF2A65A},
                        {CharacterType::Panda, 0x4A4A4A},
                        {CharacterType::Shiba, 0xE39B4F}};
    for (const Paw& p : paws)
        manager.charHands.push_back(
            {p.type, MakeSprite("Paw_" + Name(p.type), {.size = kPawSize,
                                                        .kind = engine::ShapeKind::Ellipse,
                                                        .color = Rgb(p.colour),
                                                        .outlineWidth = kPawGlow,
                                                        .outlineColor = Rgb(kGlowColour)})});
    SceneObject& paw = Child(stage, "Paw", {kPawX, kPawHiddenY, kPawZ});
    // Needs the loop above to have run, since front() on an empty vector is undefined.
    Draw(paw, manager.charHands.front().sp, kOrderPaw);
    // Three toes and then the palm; the loop picks the size by i < 3, so the palm has to be last.
    const Vector3 pads[] = {
        {-0.45f, 0.5f, -0.01f}, {0.0f, 0.65f, -0.01f}, {0.45f, 0.5f, -0.01f}, {0.0f, 0.0f, -0.01f}};
    for (int i = 0; i < 4; ++i)
        SpriteChild(paw, "Pad_" + std::to_string(i), pads[i],
                    {.size = i < 3 ? Vector2{0.35f, 0.35f} : Vector2{0.7f, 0.55f},
                     .kind = engine::ShapeKind::Ellipse,
                     .color = Rgb(0xF4B6C2)},
                    kOrderPaw);
    // It comes up only for a clean dish: the glow and its sign say the dish goes here.
    SpriteChild(paw, "Sign", {0.0f, kPawSize.y * 0.5f + kPawSignRise, -0.01f},
                {.size = kPawSign,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFFFFF),
                 .cornerRadius = 0.15f,
                 .outlineWidth = 0.05f,
                 .outlineColor = Rgb(kGlowColour),
                 .label = "Dish here \u25BC",
                 .labelColor = Rgb(kInk),
                 .labelSize = 0.24f},
                kOrderPaw);
    paw.SetTag("Arm");
    // Covers the paw's 1.5 by 1.7 only. The sign above it lies outside the collider.
    Box(paw, kPawSize);
    manager.mh_arm = &paw.transform();
    // The values are the paw's y itself. Time 0 gives -6.6, where the paw was placed above, and
    // time 1 gives -3.15.
    manager.ac_armMuve = engine::Curve::EaseInOut(0.0f, kPawHiddenY, 1.0f, kPawShownY);
}

// Builds the still parts first, then the tap handle and the water, and leaves the manager with
// pointers to the handle's component and both water renderers.
void BuildSinkAndTap(SceneObject& stage, C_DishesMananger& manager) {
    SpriteChild(stage, "Counter", kCounter,
                {.size = kCounterSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xC89B6D),
                 .cornerRadius = 0.3f},
                kOrderSink);
    SpriteChild(stage, "Basin", kBasin,
                {.size = kBasinSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xD6E4EA),
                 .cornerRadius = 0.5f,
                 .outlineWidth = 0.12f,
                 .outlineColor = Rgb(0x8EA4AE)},
                kOrderSink);
    SceneObject& spout = SpriteChild(stage, "Spout", kSpout,
                                     {.size = {0.5f, 0.9f},
                                      .kind = engine::ShapeKind::RoundedRectangle,
                                      .color = Rgb(0xB7C3C9),
                                      .cornerRadius = 0.2f,
                                      .outlineWidth = 0.05f,
                                      .outlineColor = Rgb(0x66757C)},
                                     kOrderTap);
    // Local to the spout, so it spans x 0.05 to 0.95 on the stage and runs in behind the handle,
    // which begins at 0.45. That joins the two into one tap.
    SpriteChild(spout, "Pipe", {0.5f, 0.25f, 0.01f}, {.size = {0.9f, 0.3f}, .color = Rgb(0xB7C3C9)},
                kOrderTap);

    SceneObject& handle = SpriteChild(stage, "Krane", kHandle,
                                      {.size = kHandleSize,
                                       .kind = engine::ShapeKind::RoundedRectangle,
                                       .color = Rgb(0x5DADE2),
                                       .cornerRadius = 0.25f,
                                       .outlineWidth = 0.06f,
                                       .outlineColor = Rgb(kInk),
                                       .label = "Tap",
                                       .labelColor = Rgb(0xFFFFFF),
                                       .labelSize = 0.28f},
                                      kOrderTap);
    Box(handle, kHandleSize);
    auto& krane = handle.AddComponent<C_Krane>();
    // The link goes both ways: the handle knows the manager, and the manager gets the handle
    // below.
    krane.c_dishesMananger = &manager;
    krane.ac_work = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 0.45f);
    manager.c_krane = &krane;

    SceneObject& water = Child(stage, "Water", kWater);
    WaterFrames(manager);
    // Both renderers start without a sprite; the frames to show are in the two lists that
    // WaterFrames has just filled.
    manager.mh_waterSpriteRenderer[0] = &Draw(Child(water, "Stream", {}), nullptr, kOrderWater);
    manager.mh_waterSpriteRenderer[1] =
        &Draw(Child(water, "Splash", {0.0f, -0.7f, -0.01f}), nullptr, kOrderWater);
}

// Takes the finished sponge because each dish stores a pointer to it, so the sponge has to be
// built first.
void BuildWashDishes(SceneObject& stage, C_DishesMananger& manager, C_WispMover& sponge) {
    // Parent of the dishes and the sparkle. It puts them at world z -4, one unit nearer the camera
    // than the sponge's -3, and lets the dish curves use 0 as the resting place.
    SceneObject& sink = Child(stage, "Sink", kSink);
    // Made once, before the loop. Each dish copies the lists, but the copies point to the same
    // sprites.
    const auto dirt0 = DirtSprites("Dirt_", 0.8f);
    const auto dirt1 = DirtSprites("Crumbs_", 0.55f);
    for (const DishLook& d : kWashDishes) {
        // The four dishes start at one point off screen, and each has its own curve to come in.
        SceneObject& dish = SpriteChild(sink, d.name, {kDishOffX, 0.0f, 0.0f}, Look(d, d.size), kOrderDish);
        dish.SetTag("Dishes");
        Box(dish, d.size);
        auto& washed = dish.AddComponent<C_Dishes_0>();
        washed.c_dishesMananger = &manager;
        washed.c_wispMover = &sponge;
        // The dirt and crumbs are children of the dish and travel with it. They lie 0.01 and 0.02
        // in front of it and begin with the largest sprite of their list.
        washed.mh_mudSpriteRenderer[0] =
            &Draw(Child(dish, "Dirt", {-0.3f, 0.25f, -0.01f}), dirt0[0], kOrderDirt);
        washed.mh_mudSpriteRenderer[1] =
            &Draw(Child(dish, "Crumbs", {0.35f, -0.3f, -0.02f}), dirt1[0], kOrderDirt);
        washed.ms_mudSprite_0 = dirt0;
        washed.ms_mudSprite_1 = dirt1;
        // Gives the dish's x in the sink: -4.4 at time 0, matching where it was placed, and 0 at
        // time 1.
        washed.ac_startMove = engine::Curve::EaseInOut(0.0f, kDishOffX, 1.0f, 0.0f);
        // Both ends are 0, so as built the two return curves stay at the dish's resting place in
        // the sink.
        washed.ac_returnX = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
        washed.ac_returnY = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
        // Starts from the resting y of 0 and ends 9 below it, at stage y -9.1.
        washed.ac_usedY = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, kDishGoneY);
        manager.c_dishes_0.push_back(&washed);
    }
    // One sparkle serves the four dishes. It belongs to the sink and not to a dish, so it stays in
    // place when a dish leaves, and its z of -0.1 is in front of the dirt.
    SceneObject& sparkle = Child(sink, "Sparkle", {0.0f, 0.0f, -0.1f});
    const Vector3 dots[] = {
        {-0.7f, 0.6f, 0.0f}, {0.6f, 0.7f, 0.0f}, {0.8f, -0.5f, 0.0f}, {-0.5f, -0.7f, 0.0f}};
    for (int i = 0; i < 4; ++i)
        SpriteChild(sparkle, "Spark_" + std::to_string(i), dots[i],
                    {.size = {0.32f, 0.32f},
                     .kind = engine::ShapeKind::Ellipse,
                     .color = Rgb(0xFFF59D),
                     .outlineWidth = 0.04f,
                     .outlineColor = Rgb(0xFFFFFF)},
                    kOrderWater);
    sparkle.SetActive(false);
    manager.mh_particleClear = &sparkle;
}

// The order follows the pointers: the sink, tap and paw need only the manager, the dishes need the
// sponge, and the bubbles need both the sponge and the manager.
void BuildWashing(SceneObject& stage, C_DishesMananger& manager) {
    dragkit::Heading(stage, "Wash the dishes");
    BuildSinkAndTap(stage, manager);
    BuildPaw(stage, manager);

    ProcessBar& bar = wash::BuildBar(stage);
    SceneObject& line = Child(stage, "Tools", wash::kToolLine);
    const wash::ToolParts parts = wash::BuildTool(line, {"WispMover", "Sponge", 0xFFD54A}, false);
    auto& sponge = parts.object.AddComponent<C_WispMover>();
    // Sets the shared tool parts; the fields below are the ones this task adds to them.
    wash::SetUpTool(sponge, parts);
    sponge.processBar = &bar;
    sponge.c_dishesMananger = &manager;
    manager.c_wispMover = &sponge;

    BuildWashDishes(stage, manager, sponge);
    wash::AddBubblePool<C_Buble>(
        stage, sponge, C_WispMover::kBubbles,
        [&manager](C_Buble& bubble, const wash::BubbleParts& parts) {
            // Here parts means the bubble's own pieces and hides the sponge's parts declared
            // above.
            bubble.c_dishesMananger = &manager;
            bubble.mh_buble = &parts.drawn.transform();
            // Puts the bubbles at 5, over the dish and its dirt and under the running water.
            parts.renderer.SetSortingOrder(kOrderBubble);
            manager.c_buble.push_back(&bubble);
        },
        false);
}

// The ghost of a held dish blinks on its place inside a strong outline that stays while it is held.
C_Target& RackMarker(SceneObject& stage, const std::vector<Vector2>& spots) {
    // Makes a single marker for the whole rack, with the rack's places as its spots.
    C_Target& marker =
        dragkit::Marker(stage, "RackMarker", spots,
                        dragkit::Ghost({.size = kDryDishSize, .kind = engine::ShapeKind::Ellipse}));
    // The glow and back are added to the spot itself, so they move and hide together with the
    // ghost.
    SceneObject& spot = *marker.mh_target;
    // A separate sprite, so blinking the ghost's renderer leaves it alone. At 1.9 square it shows
    // 0.15 around the 1.6 ghost, and it sorts one step behind it.
    SpriteChild(spot, "Glow", {0.0f, 0.0f, 0.02f},
                {.size = {kDryDishSize.x + 0.3f, kDryDishSize.y + 0.3f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFF3B0, 0.35f),
                 .cornerRadius = 0.35f,
                 .outlineWidth = 0.12f,
                 .outlineColor = Rgb(0xFFB300)},
                dragkit::kOrderMarker - 1);
    // A second renderer without a sprite, slightly deeper than the ghost and the glow, so a back
    // part drawn by it lies behind the dish's outline.
    marker.mh_spriteRenderer_2 =
        &Draw(Child(spot, "Back", {0.0f, 0.0f, 0.05f}), nullptr, dragkit::kOrderMarker);
    return marker;
}

// Rack and marker come first, then the panel with its queue, and the dishes last because they
// point to both the queue and the marker.
void BuildDrying(SceneObject& stage, C_DishesMananger& manager) {
    dragkit::Heading(stage, "Dry the dishes");
    SceneObject& rack = dragkit::Target(stage, "DishRack", kRack, kRackSize,
                                        {.size = kRackSize,
                                         .kind = engine::ShapeKind::RoundedRectangle,
                                         .color = Rgb(0xE9D8BE),
                                         .cornerRadius = 0.3f,
                                         .outlineWidth = 0.12f,
                                         .outlineColor = Rgb(0x9C6B43)});
    // Subtracting kRack.y turns a stage height into one local to the rack. The first bar gets 2.35
    // - 0.55 - 0.85 = 0.95, stage y 1.5, so a dish 1.6 tall on that row, ending at 1.55, seems to
    // stand on it.
    for (size_t r = 0; r < kRackY.size(); ++r)
        SpriteChild(rack, "Bar_" + std::to_string(r), {0.0f, kRackY[r] - kRack.y - 0.85f, -0.01f},
                    {.size = {kRackSize.x - 0.3f, 0.14f}, .color = Rgb(0x9C6B43)}, dragkit::kOrderFurniture);
    std::vector<Vector2> spots;
    // Filled row by row from the top left: (-1.55, 2.35), (0.15, 2.35), (-1.55, 0.55) and so on.
    // Two columns by three rows give six spots, one for each dish in kDryDishes.
    for (float y : kRackY)
        for (float x : kRackX) spots.push_back({x, y});
    C_Target& marker = RackMarker(stage, spots);

    SceneObject& panel = Child(stage, "DishesPanel", {kPanelX, 0.0f, dragkit::kZProps});
    // Its y of 0.15 is the middle of the slots, (2.55 - 2.25) / 2, so the backing extends equally
    // past the first and the last.
    SpriteChild(panel, "Plate", {kPanelSlotX, 0.15f, 0.5f},
                {.size = {1.25f, 6.6f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFFFFF, 0.6f),
                 .cornerRadius = 0.3f,
                 .outlineWidth = 0.06f,
                 .outlineColor = Rgb(0x9C6B43)},
                dragkit::kOrderFurniture);
    auto& queue = panel.AddComponent<C_DishesPanel>();
    // Snapping moves the panel object, and the backing, slots and home follow as its children.
    // That is why their positions are local to the panel.
    panel.AddComponent<C_BorderAuto>().me_position = BorderAnchor::MiddleRight;
    manager.c_panelBorder = panel.GetComponent<C_BorderAuto>();
    manager.c_dishesPanel = &queue;
    queue.c_dishesMananger = &manager;
    for (size_t i = 0; i < kSlotY.size(); ++i)
        queue.mh_point.push_back(
            &Child(panel, "Slot" + std::to_string(i), {kPanelSlotX, kSlotY[i], 0.0f}).transform());
    // Shares the slots' x, so a dish coming from here needs to change only its y.
    SceneObject& home = Child(panel, "DishesHome", {kPanelSlotX, kPanelHomeY, 0.0f});

    for (const DishLook& d : kDryDishes) {
        SceneObject& item = SpriteChild(home, d.name, {}, Look(d, d.size), dragkit::kOrderProps);
        Box(item, d.size);
        auto& dish = item.AddComponent<C_Dishes_1>();
        // Only the mug and the cup have a handle; the others keep mh_back as it was. For the mug
        // it is centred at 0.75 + 0.12 = 0.87 and 0.45 wide, so about 0.1 is tucked behind the
        // body and 0.345 sticks out. The collider covers the body alone.
        if (d.handle)
            dish.mh_back = &SpriteChild(item, "Handle", {d.size.x * 0.5f + 0.12f, 0.1f, C_Dishes_1::kBackZ},
                                        {.size = {0.45f, 0.7f},
                                         .kind = engine::ShapeKind::Ellipse,
                                         .color = Rgb(d.rim),
                                         .outlineWidth = 0.06f,
                                         .outlineColor = Rgb(kInk)},
                                        dragkit::kOrderProps)
                                .transform();
        dish.c_dishesPanel = &queue;
        // The six dishes share one marker, unlike the cupboard, where each shelf has its own.
        dish.c_target = &marker;
        dish.mh_parent = &home;
        dish.ac_startX = dragkit::EaseCurve();
        dragkit::ReturnCurves(dish);
        dish.usedX = dragkit::EaseCurve();
        dish.usedY = dragkit::ArcCurve();
        // Has to match the name given to the rack above, which is the object with the drop area.
        dish.nameTarget = "DishRack";
        queue.c_dishes.push_back(&dish);
    }
}

// Both stages are built at once and share one manager on the task root. Each stage puts up its own
// heading.
void BuildDishes(SceneObject& root) {
    dragkit::TaskRoot(root, E_Level::dishes, "");
    auto& manager = root.AddComponent<C_DishesMananger>();
    manager.eLevel = E_Level::dishes;
    root.AddComponent<Level>().mananger = &manager;
    // Index 0 is the washing stage and 1 the drying stage. The objects must exist before the two
    // build calls, which dereference these pointers.
    manager.mh_dishesLevel[0] = &Child(root, "Washing");
    manager.mh_dishesLevel[1] = &Child(root, "Drying");
    BuildWashing(*manager.mh_dishesLevel[0], manager);
    BuildDrying(*manager.mh_dishesLevel[1], manager);
    // Hidden only after it is fully built, so the task opens on the sink with the rack and its
    // links already in place.
    manager.mh_dishesLevel[1]->SetActive(false);
}

}  // namespace

// As with the cupboard, the template carries just the function, and the tree is built under the
// root passed to it.
std::shared_ptr<engine::Template> DishesLevelTemplate() {
    return std::make_shared<engine::Template>("Task_dishes", [](SceneObject& root) { BuildDishes(root); });
}

}  // namespace scenes

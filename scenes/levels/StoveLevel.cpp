// The stove task: ten dishes pop up on the counter and go onto the rack above the stove; then two stands
// slide in from the sides with a pot each, and both pots go onto the burners.
#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "levels/dragdrop/C_Dishes_2.h"
#include "levels/dragdrop/C_StoveMananger.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr std::array<float, 5> kColumnX{-2.2f, -1.1f, 0.0f, 1.1f, 2.2f};
// The rack's centre height, 2.575, is the midpoint of these two rows. Its frame spans 1.425 to
// 3.725, and the dishes, 0.85 tall, take up 1.575 to 3.575 of that. Moving a row means checking
// the centre and the size as well.
constexpr std::array<float, 2> kRackRowY{3.15f, 2.0f};  // where the dishes go
constexpr Vector2 kRackCentre{0.0f, 2.575f};
constexpr Vector2 kRackSize{5.5f, 2.3f};
constexpr Vector2 kStoveCentre{0.0f, 0.2f};
constexpr Vector2 kStoveSize{4.6f, 1.9f};
constexpr std::array<float, 2> kBurnerX{-1.2f, 1.2f};     // where the pots go
constexpr std::array<float, 2> kHomeRowY{-1.45f, -2.6f};  // the counter, where the dishes pop up
constexpr float kStandY = -4.15f;
constexpr std::array<float, 2> kStandOffX{-4.6f, 4.6f};  // off screen until the dishes are away
// Equal to kBurnerX, so each stand comes to rest straight below a burner.
constexpr std::array<float, 2> kStandInX{-1.2f, 1.2f};
constexpr float kPotOnStand = 0.6f;
// With columns 1.1 apart, a dish this wide leaves a gap of 0.25 to its neighbour, on the rack and
// on the counter alike.
constexpr Vector2 kDish{0.85f, 0.85f};
constexpr float kDishLabel = 0.18f;  // "Teapot" inside its round dish
constexpr Vector2 kPot{1.3f, 0.95f};
constexpr std::array<int, 2> kPotColours{0xB23A48, 0x3D5A80};

struct Dish {
    const char* name;
    engine::ShapeKind kind;
    int colour;
};

// The count is tied to the grid: five columns by two rows give ten home points and ten rack
// places. An eleventh dish would index kHomeRowY[10 / 5], which is past its end.
constexpr std::array<Dish, 10> kDishes{{
    {"Plate", engine::ShapeKind::Ellipse, 0xF2F2F2},
    {"Bowl", engine::ShapeKind::Ellipse, 0x8EC5E8},
    {"Cup", engine::ShapeKind::RoundedRectangle, 0xF6C9A0},
    {"Mug", engine::ShapeKind::RoundedRectangle, 0xE07A5F},
    {"Saucer", engine::ShapeKind::Ellipse, 0xD8E2DC},
    {"Glass", engine::ShapeKind::RoundedRectangle, 0xBDE0FE},
    {"Pan", engine::ShapeKind::Ellipse, 0x6D6875},
    {"Jug", engine::ShapeKind::RoundedRectangle, 0x81B29A},
    {"Teapot", engine::ShapeKind::Ellipse, 0xF2CC8F},
    {"Ladle", engine::ShapeKind::RoundedRectangle, 0xA5A58D},
}};

// A dish or pot drawn as `look` on its home point, going to the target named `target`.
C_Dishes_2& Prop(SceneObject& point, const std::string& name, const ShapeLook& look, C_StoveMananger& manager,
                 C_Target& marker, const char* target) {
    // The prop is a child of its point with no offset of its own, so it starts exactly there and
    // is carried along when the point's parent moves, as the pots are by their stands.
    SceneObject& o = SpriteChild(point, name, {}, look, kOrderProps);
    Box(o, look.size);
    auto& mover = o.AddComponent<C_Dishes_2>();
    mover.c_stoveMananger = &manager;
    mover.c_target = &marker;
    // The callers pass the same text they gave to Target(), "DishRack" or "Burners". Rename both
    // together.
    mover.targetName = target;
    mover.ac_scaleStart = PopCurve();
    ReturnCurves(mover);
    mover.usedX = EaseCurve();
    mover.usedY = ArcCurve();
    return mover;
}

void BuildStove(SceneObject& root) {
    TaskRoot(root, E_Level::stove, "Tidy the stove");
    auto& manager = root.AddComponent<C_StoveMananger>();
    manager.eLevel = E_Level::stove;

    // The rack over the stove: one target for every dish, the marker hands out its places in turn.
    SceneObject& rack = Target(root, "DishRack", kRackCentre, kRackSize,
                               {.size = kRackSize,
                                .kind = engine::ShapeKind::RoundedRectangle,
                                .color = Rgb(0xD9C7A7),
                                .cornerRadius = 0.2f,
                                .outlineWidth = 0.08f,
                                .outlineColor = Rgb(0x8C6D4F)});
    // Rails are children of the rack, so the row height is made local first. For the upper row
    // 3.15 - 2.575 - 0.425 - 0.05 = 0.1, which puts the rail's top edge 0.01 below the dishes'
    // bottom edge.
    for (float y : kRackRowY)
        SpriteChild(rack, "Rail", {0.0f, y - kRackCentre.y - kDish.y * 0.5f - 0.05f, 0.0f},
                    {.size = {kRackSize.x - 0.2f, 0.08f}, .color = Rgb(0x8C6D4F)}, kOrderFurniture);
    // Filled row by row, so the places run left to right along the upper row and then along the
    // lower one. Unlike the rails they are not relative to the rack, since the marker hangs from
    // the task root.
    std::vector<Vector2> rackPlaces;
    for (float y : kRackRowY)
        for (float x : kColumnX) rackPlaces.push_back({x, y});
    // One ghost stands in for ten different dishes, so it is a plain white ellipse without a
    // label.
    C_Target& rackMarker = Marker(root, "RackMarker", rackPlaces,
                                  Ghost(PropLook("", engine::ShapeKind::Ellipse, 0xFFFFFF, kDish)));

    SceneObject& stove = Target(root, "Burners", kStoveCentre, kStoveSize,
                                {.size = kStoveSize,
                                 .kind = engine::ShapeKind::RoundedRectangle,
                                 .color = Rgb(0x4A4E69),
                                 .cornerRadius = 0.2f});
    for (float x : kBurnerX)
        SpriteChild(stove, "Burner", {x - kStoveCentre.x, 0.0f, 0.0f},
                    {.size = {1.2f, 1.2f},
                     .kind = engine::ShapeKind::Ellipse,
                     .color = Rgb(0x22223B),
                     .outlineWidth = 0.08f,
                     .outlineColor = Rgb(0xC9ADA7)},
                    kOrderFurniture);
    C_Target& burnerMarker =
        Marker(root, "BurnerMarker", {{kBurnerX[0], kStoveCentre.y}, {kBurnerX[1], kStoveCentre.y}},
               Ghost(PropLook("", engine::ShapeKind::RoundedRectangle, 0xFFFFFF, kPot)));

    SpriteChild(root, "Counter", {0.0f, (kHomeRowY[0] + kHomeRowY[1]) * 0.5f, kZTargets + 0.6f},
                {.size = {5.6f, 2.4f}, .color = Rgb(0xC2A383)}, kOrderFurniture);
    // The index is split into column and row: dish 7 gets column 7 % 5 = 2 and row 7 / 5 = 1, so
    // its point is at (0.0, -2.6). The points must exist before the next loop, which reads
    // mh_point[i] to parent the dishes.
    for (size_t i = 0; i < kDishes.size(); ++i) {
        const float x = kColumnX[i % kColumnX.size()];
        const float y = kHomeRowY[i / kColumnX.size()];
        manager.mh_point.push_back(&Child(root, "Point" + std::to_string(i), {x, y, kZProps}));
    }
    for (size_t i = 0; i < kDishes.size(); ++i) {
        const Dish& d = kDishes[i];
        ShapeLook look = PropLook(d.name, d.kind, d.colour, kDish);
        // Changes this local copy of the look, so the pots keep the label size PropLook gives
        // them.
        look.labelSize = kDishLabel;
        manager.c_dishes.push_back(
            &Prop(*manager.mh_point[i], d.name, look, manager, rackMarker, "DishRack"));
    }

    // The stands wait off screen with their pots; their slide curves bring them under the burners.
    for (size_t i = 0; i < kStandOffX.size(); ++i) {
        // The stand is built at the x where its slide curve begins. If the two differed, it would
        // jump as the curve took over.
        SceneObject& stand = SpriteChild(root, "Stand" + std::to_string(i), {kStandOffX[i], kStandY, kZProps},
                                         {.size = {1.5f, 0.3f},
                                          .kind = engine::ShapeKind::RoundedRectangle,
                                          .color = Rgb(0x6B4F38),
                                          .cornerRadius = 0.1f},
                                         kOrderFurniture);
        manager.mh_pots.push_back(&stand.transform());
        // The curve's values are positions, not offsets: the left stand runs from -4.6 to -1.2 and
        // the right one from 4.6 to 1.2.
        manager.ac_potsSatrt.push_back(engine::Curve{{0.0f, kStandOffX[i]}, {1.0f, kStandInX[i]}});
        // At 0.6 above the stand's middle, a pot 0.95 tall has its bottom at 0.125, just under the
        // stand's top edge at 0.15, so no gap shows between them.
        SceneObject& point = Child(stand, "PotPoint", {0.0f, kPotOnStand, 0.0f});
        manager.mh_potsParent.push_back(&point);
        const ShapeLook look = PropLook("Pot", engine::ShapeKind::RoundedRectangle, kPotColours[i], kPot);
        // Stand, curve, pot point and pot are pushed in the same pass, so one index means the same
        // side in all four lists. Keep them in step when adding or reordering stands.
        manager.c_dishesPots.push_back(
            &Prop(point, "Pot" + std::to_string(i), look, manager, burnerMarker, "Burners"));
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

std::shared_ptr<engine::Template> StoveLevelTemplate() {
    // The lambda captures nothing, so whatever it builds depends on the root it is handed and the
    // constants above.
    return std::make_shared<engine::Template>("Task_stove", [](SceneObject& root) { BuildStove(root); });
}

}  // namespace scenes

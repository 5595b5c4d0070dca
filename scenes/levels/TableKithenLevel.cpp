// The kitchen table task: four dirty dishes on the table, a tray that slides in below them, four dirt
// spots on the table top and the rag that comes once the tray has gone.
#include <array>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "levels/cleaning/C_Dishes_3.h"
#include "levels/cleaning/C_MudKithen.h"
#include "levels/cleaning/C_RegKithen.h"
#include "levels/cleaning/C_TableKithenMananger.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/WashLevels.h"
#include "scenes/levels/WashParts.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// ---- Layout (local to the task root, which stands at world z 8) ----
constexpr Vector3 kTable{0.0f, 0.55f, 0.4f};
// The table reaches from y -2.25 to 3.35, so the dishes and spots lie wholly on it. The tray,
// whose top edge is at -1.75, overlaps its lower 0.5.
constexpr Vector2 kTableSize{5.5f, 5.6f};
// Start places: more than there are dishes, so the deal varies.
constexpr std::array<Vector2, 5> kPlaces{
    {{-1.5f, 2.35f}, {0.05f, 2.55f}, {1.55f, 2.3f}, {-0.8f, 0.7f}, {0.9f, 0.75f}}};
// The spots lie on the table top, where the rag's ray meets them behind the rag.
constexpr std::array<Vector2, 4> kSpots{{{-1.35f, 1.35f}, {1.25f, 1.5f}, {-0.95f, -0.9f}, {1.05f, -1.0f}}};
constexpr Vector2 kSpotSize{1.3f, 1.0f};
// The tray slides along a rail below the dishes, in front of where landed dishes lie.
constexpr Vector3 kRail{0.0f, -2.6f, dragkit::kZTargets};
// With half its width of 2.1, the tray's left edge starts at 5.3 - 2.1 = 3.2.
constexpr float kTrayOutX = 5.3f;  // off the right edge
constexpr Vector2 kTraySize{4.2f, 1.7f};
// One spot per dish. They are 1.0 apart while a dish is 1.2 wide, so neighbours overlap by 0.2;
// the outer dishes end at 1.5 + 0.6 = 2.1, exactly at the tray's edge.
constexpr std::array<float, 4> kTraySpotX{-1.5f, -0.5f, 0.5f, 1.5f};
constexpr float kTraySpotZ = 0.5f;  // landed dishes behind the tray's collider
constexpr Vector2 kDishSize{1.2f, 1.2f};
// The rag's line is snapped to the left screen edge, so that its slide out (to local x -2.5) leaves the
// screen whatever its width.
constexpr float kRagLineX = -2.81f;
// Both rag positions are local to the line, not to the root. With the line at -2.81, the rag parks
// at 4.29 and rests at 1.39 under the root; snapping the line shifts both alike.
constexpr float kRagParkedX = 7.1f;
constexpr float kRagRestX = 4.2f;

struct DishLook {
    const char* name;
    engine::ShapeKind kind;
    int colour;
    int rim;
};

// There must be no more dishes than kPlaces, because BuildDishes hangs dish i on point i.
constexpr std::array<DishLook, 4> kDishes{{
    {"Plate", engine::ShapeKind::Ellipse, 0xFFFFFF, 0x6FA8DC},
    {"Cup", engine::ShapeKind::RoundedRectangle, 0xFFE08A, 0xC9952B},
    {"Bowl", engine::ShapeKind::Ellipse, 0xF7E3C5, 0xD08B4A},
    {"Glass", engine::ShapeKind::RoundedRectangle, 0xD7F0FA, 0x4F9FC6},
}};

ShapeLook DishShape(const DishLook& d) {
    return {.size = kDishSize,
            .kind = d.kind,
            .color = Rgb(d.colour),
            .cornerRadius = 0.25f,
            .outlineWidth = 0.08f,
            .outlineColor = Rgb(d.rim)};
}

// Makes three tints of the same blot. BuildSpots calls this once and shares the sprites among its
// spots.
std::vector<SpritePtr> SpotSprites() {
    const int tints[] = {0x7A5A35, 0x8E6B3E, 0x6B5A45};
    std::vector<SpritePtr> out;
    // The bound must match the number of tints.
    for (int i = 0; i < 3; ++i)
        out.push_back(MakeSprite("TableMud_" + std::to_string(i), {.size = kSpotSize,
                                                                   .kind = engine::ShapeKind::Ellipse,
                                                                   .color = Rgb(tints[i], 0.9f),
                                                                   .outlineWidth = 0.05f,
                                                                   .outlineColor = Rgb(0x5A4028, 0.9f)}));
    return out;
}

// A spot's _id is its index in both mh_mud and c_mud, so the two lists must be filled together and
// in the same order.
void BuildSpots(SceneObject& root, C_TableKithenMananger& manager) {
    const auto sprites = SpotSprites();
    for (size_t i = 0; i < kSpots.size(); ++i) {
        // Local z 0 is in front of the table, which stands at 0.4.
        SceneObject& spot = Child(root, "Mud_" + std::to_string(i), {kSpots[i].x, kSpots[i].y, 0.0f});
        // There are four spots for three sprites, so the last one starts with the first tint
        // again.
        Draw(spot, sprites[i % sprites.size()], wash::kOrderMud);
        spot.SetTag("Mud");
        Box(spot, kSpotSize);
        auto& mud = spot.AddComponent<C_MudKithen>();
        mud.c_tableKithenMananger = &manager;
        mud.mh_SpriteRenderer = spot.GetComponent<engine::SpriteRenderer>();
        // Each spot holds the full set of sprites, not just the one it is first drawn with.
        mud.ms_sprite = sprites;
        mud.renewSprite = true;
        mud._id = static_cast<int>(i);
        manager.mh_mud.push_back(&spot);
        manager.c_mud.push_back(&mud);
    }
}

// The rail stays put and gives the height and depth, so the slide needs to change just the tray's
// local x. The tray is returned because the marker hangs on it and the dishes refer to it.
SceneObject& BuildTray(SceneObject& root, C_TableKithenMananger& manager) {
    SceneObject& rail = Child(root, "SalverRail", kRail);
    SceneObject& tray = SpriteChild(rail, "Salver", {kTrayOutX, 0.0f, 0.0f},
                                    {.size = kTraySize,
                                     .kind = engine::ShapeKind::RoundedRectangle,
                                     .color = Rgb(0xB9C7CE),
                                     .cornerRadius = 0.4f,
                                     .outlineWidth = 0.12f,
                                     .outlineColor = Rgb(0x6E7F87)},
                                    dragkit::kOrderFurniture);
    Box(tray, kTraySize);
    manager.mh_salver = &tray.transform();
    // Runs from 5.3, where the tray was placed, to 0, which centres it on the rail.
    manager.ac_salverMover = engine::Curve::EaseInOut(0.0f, kTrayOutX, 1.0f, 0.0f);
    return tray;
}

// The ghost of the held dish blinks on the tray's next place inside a strong outline.
C_Target& TrayMarker(SceneObject& tray) {
    std::vector<Vector2> spots;
    for (float x : kTraySpotX) spots.push_back({x, 0.0f});
    // The marker is built on the tray, so its places are local to the tray and move with it.
    C_Target& marker = dragkit::Marker(
        tray, "TrayMarker", spots, dragkit::Ghost({.size = kDishSize, .kind = engine::ShapeKind::Ellipse}));
    // The places were given as x and y, so the depth is filled in afterwards.
    for (auto& p : marker.pos) p.z = kTraySpotZ;
    // Changing the list does not move the ghost object itself, so it is set again on the first
    // place with the new depth.
    marker.mh_target->transform().SetLocalPosition(marker.pos.front());
    // Sized 0.25 over the dish, so a 0.125 border shows all round. The larger z and the lower
    // order both keep it behind the ghost.
    SpriteChild(*marker.mh_target, "Glow", {0.0f, 0.0f, 0.02f},
                {.size = {kDishSize.x + 0.25f, kDishSize.y + 0.25f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFF3B0, 0.35f),
                 .cornerRadius = 0.3f,
                 .outlineWidth = 0.12f,
                 .outlineColor = Rgb(0xFFB300)},
                dragkit::kOrderMarker - 1);
    return marker;
}

// Needs the finished tray, and makes the points before the dishes because each dish is created as
// a child of its point.
void BuildDishes(SceneObject& root, C_TableKithenMananger& manager, SceneObject& tray) {
    C_Target& marker = TrayMarker(tray);
    for (size_t i = 0; i < kPlaces.size(); ++i)
        manager.mh_point.push_back(
            &Child(root, "Place" + std::to_string(i), {kPlaces[i].x, kPlaces[i].y, dragkit::kZProps}));
    // Dishes 0 to 3 go on points 0 to 3 at first, which leaves Place4 empty.
    for (size_t i = 0; i < kDishes.size(); ++i) {
        SceneObject& item = SpriteChild(*manager.mh_point[i], kDishes[i].name, {}, DishShape(kDishes[i]),
                                        dragkit::kOrderProps);
        Box(item, kDishSize);
        auto& dish = item.AddComponent<C_Dishes_3>();
        dish.c_tableKithenMananger = &manager;
        dish.c_target = &marker;
        // This is the tray and not the rail: a child of the tray slides with it, while a child of
        // the rail would stay behind.
        dish.mh_parent = &tray;
        dish.ac_scaleStart = dragkit::PopCurve();
        dragkit::ReturnCurves(dish);
        dish.usedX = dragkit::EaseCurve();
        dish.usedY = dragkit::ArcCurve();
        dish._id = static_cast<int>(i);
        // The same text as the tray object's name in BuildTray; rename both together.
        dish._name = "Salver";
        manager.c_dishes.push_back(&dish);
    }
}

// The line is the part that is anchored to the screen edge, and the rag moves along it in local x.
// The manager keeps pointers to both the anchor and the rag.
void BuildRag(SceneObject& root, C_TableKithenMananger& manager) {
    SceneObject& line = Child(root, "Tools", {kRagLineX, wash::kToolLine.y, wash::kToolLine.z});
    auto& border = line.AddComponent<C_BorderAuto>();
    border.me_position = BorderAnchor::MiddleLeft;
    manager.c_borderAuto = &border;
    const wash::ToolParts parts = wash::BuildTool(line, {"RegKithen", "Rag", 0xF48FB1}, false);
    // Replaces the position the tool was built with, so that the rag waits where its start curve
    // begins.
    parts.object.transform().SetLocalPosition({kRagParkedX, 0.0f, 0.0f});
    auto& rag = parts.object.AddComponent<C_RegKithen>();
    wash::SetUpTool(rag, parts);
    // The curves are set after SetUpTool, so these values are the ones that stand. The rag comes
    // in from 7.1 to 4.2.
    rag.ac_startMove = engine::Curve::EaseInOut(0.0f, kRagParkedX, 1.0f, kRagRestX);
    // Both ends are 4.2, so the curve is flat and gives the rest position at any time.
    rag.ac_returnX = engine::Curve::EaseInOut(0.0f, kRagRestX, 1.0f, kRagRestX);
    manager.c_regKithen = &rag;
}

// The manager is made first, since the four builders fill its lists and fields.
void BuildTableKithen(SceneObject& root) {
    dragkit::TaskRoot(root, E_Level::tableKithen, "Clear the table");
    SpriteChild(root, "Table", kTable,
                {.size = kTableSize,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xD9A66B),
                 .cornerRadius = 0.35f,
                 .outlineWidth = 0.12f,
                 .outlineColor = Rgb(0x9C6B43)},
                dragkit::kOrderBack);
    auto& manager = root.AddComponent<C_TableKithenMananger>();
    manager.eLevel = E_Level::tableKithen;
    // Level gets the manager's address while its lists are still empty; the builders below fill
    // that same object.
    root.AddComponent<Level>().mananger = &manager;
    BuildSpots(root, manager);
    // The tray must come before the dishes, whose marker and parent it is.
    SceneObject& tray = BuildTray(root, manager);
    BuildDishes(root, manager, tray);
    BuildRag(root, manager);
}

}  // namespace

std::shared_ptr<engine::Template> TableKithenLevelTemplate() {
    return std::make_shared<engine::Template>("Task_tableKithen",
                                              [](SceneObject& root) { BuildTableKithen(root); });
}

}  // namespace scenes

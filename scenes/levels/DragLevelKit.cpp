/*
 * Builds the scene pieces that the drag-and-drop tasks have in common. The functions that make
 * objects attach them under a parent the caller passes and return a reference, so the caller can
 * hang more on the result. The look and curve functions only produce values: a task runs a prop's
 * look through Ghost and hands the result to Marker. Nothing is kept here between calls.
 */
#include "scenes/levels/DragLevelKit.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/DragMover.h"
#include "scenes/game/HouseLayout.h"

namespace scenes::dragkit {

namespace {
constexpr engine::Vector2 kBackdrop{5.8f, 10.2f};
// Between the return button and the star counter, in the room they leave.
constexpr engine::Vector2 kHeading{2.6f, 0.5f};
constexpr engine::Vector2 kHeadingAt{-0.1f, 4.45f};
constexpr float kHeadingLabel = 0.24f;
constexpr float kGhostOutline = 0.12f;
constexpr float kGhostGlowAlpha = 2.5f;
}  // namespace

// Moves the given root to the task depth and returns that same root, so everything a task adds is
// placed relative to it. RoomOf(task) is used directly as an index and must lie within kRooms.
engine::SceneObject& TaskRoot(engine::SceneObject& root, E_Level task, const std::string& heading) {
    const house::RoomLook& room = house::kRooms[static_cast<size_t>(RoomOf(task))];
    root.transform().SetLocalPosition({0.0f, 0.0f, house::kZTask});
    SpriteChild(root, "Background", {0.0f, 0.0f, kZBack}, {.size = kBackdrop, .color = Rgb(room.wall)},
                kOrderBack);
    if (!heading.empty())
        Heading(root, heading);
    return root;
}

engine::SceneObject& Heading(engine::SceneObject& parent, const std::string& heading) {
    return SpriteChild(parent, "Heading", {kHeadingAt.x, kHeadingAt.y, 0.0f},
                       {.size = kHeading,
                        .kind = engine::ShapeKind::RoundedRectangle,
                        .color = Rgb(0xFFFFFF, 0.85f),
                        .cornerRadius = 0.25f,
                        .label = heading,
                        .labelColor = Rgb(0x3B2F2A),
                        .labelSize = kHeadingLabel},
                       kOrderFurniture);
}

engine::SceneObject& Target(engine::SceneObject& root, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size, const ShapeLook& look) {
    // `look.size` sets what is drawn and `size` sets the collider, so the two can differ.
    engine::SceneObject& o = SpriteChild(root, name, {at.x, at.y, kZTargets}, look, kOrderFurniture);
    Box(o, size);
    return o;
}

C_Target& Marker(engine::SceneObject& root, const std::string& name,
                 const std::vector<engine::Vector2>& spots, const ShapeLook& look, float z) {
    // The component sits on the holder and only the child spot is hidden, so the holder itself
    // stays active while no marker shows.
    engine::SceneObject& holder = Child(root, name);
    engine::SceneObject& spot = SpriteChild(holder, name + "Spot", {}, look, kOrderMarker);
    auto& marker = holder.AddComponent<C_Target>();
    marker.mh_target = &spot;
    marker.mh_spriteRenderer = spot.GetComponent<engine::SpriteRenderer>();
    for (engine::Vector2 p : spots) marker.pos.push_back({p.x, p.y, z});
    // `spots` must hold at least one point, since front() of an empty vector is undefined.
    spot.transform().SetLocalPosition(marker.pos.front());
    spot.SetActive(false);
    return marker;
}

ShapeLook PropLook(const std::string& label, engine::ShapeKind kind, int colour, engine::Vector2 size) {
    return {.size = size,
            .kind = kind,
            .color = Rgb(colour),
            .cornerRadius = 0.18f,
            .outlineWidth = 0.05f,
            .outlineColor = Rgb(0x3B2F2A),
            .label = label,
            .labelColor = Rgb(0x2B211A),
            .labelSize = 0.2f};
}

namespace {
ShapeLook SeeThrough(ShapeLook look, float alpha, float outlineWidth, engine::Color outline) {
    look.color.a = alpha;
    look.outlineWidth = outlineWidth;
    look.outlineColor = outline;
    look.label.clear();
    return look;
}
}  // namespace

// The marker blinks its alpha between 0.2 and 0.6; a thick glow outline whose alpha is scaled past 1 stays
// plainly visible at the low end and turns solid at the high end, on any backdrop.
ShapeLook Ghost(ShapeLook look) {
    // At the blink's low end the outline gets 2.5 * 0.2 = 0.5 alpha, at the high end 2.5 * 0.6 =
    // 1.5.
    return SeeThrough(std::move(look), 0.8f, kGhostOutline, Rgb(kGlowColour, kGhostGlowAlpha));
}

engine::Curve EaseCurve() {
    return engine::Curve{{0.0f, 0.0f}, {1.0f, 1.0f}};
}

engine::Curve ArcCurve() {
    // Starts and ends at 0 with its peak of 1 halfway, so it adds height without shifting the end
    // point.
    return engine::Curve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
}

engine::Curve PopCurve() {
    // Overshoots to 1.12 at 70% of the time, then settles at exactly 1.
    return engine::Curve{{0.0f, 0.0f}, {0.7f, 1.12f}, {1.0f, 1.0f}};
}

void ReturnCurves(DragMover& mover) {
    mover.ac_returnX = EaseCurve();
    mover.ac_returnY = EaseCurve();
}

}  // namespace scenes::dragkit

// Authoring pieces the drag-and-drop task templates share: the task backdrop, drop markers, the depth
// layers and the authored curves of a drag prop.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "game/C_Target.h"
#include "game/E_Level.h"
#include "scenes/Authoring.h"

class DragMover;

namespace scenes::dragkit {

// Depths under the task root (local z; the root stands at the house's task depth, the camera looks +z).
// Rays run 10 units from the drag depth (-2 or -4 world), so targets sit at world 4: resting props lie in
// front of them (nearest to the pointer), placed props behind them (never in front of a target).
inline constexpr float kZProps = -5.0f;    // props at rest and their queue slots
inline constexpr float kZTargets = -4.0f;  // drop target colliders
inline constexpr float kZPlaced = -3.5f;   // where placed props land (the markers' spots)
inline constexpr float kZBack = 0.5f;      // the backdrop

// Sorting orders, back to front.
inline constexpr int kOrderBack = 0;
inline constexpr int kOrderFurniture = 1;
inline constexpr int kOrderPlaced = 3;
inline constexpr int kOrderMarker = 4;
inline constexpr int kOrderProps = 5;

// The task's root at the house's task depth, with the room-coloured backdrop and the task's heading (none
// when empty: a task of several stages gives each its own).
engine::SceneObject& TaskRoot(engine::SceneObject& root, E_Level task, const std::string& heading);
// The heading plate between the return button and the star counter.
engine::SceneObject& Heading(engine::SceneObject& parent, const std::string& heading);

// A drop target: a collider named `name` of `size` at (x, y) on the target layer, drawn as `look`.
engine::SceneObject& Target(engine::SceneObject& root, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size, const ShapeLook& look);

// A blinking marker whose spots are (x, y) points at local depth `z` (the placed layer under the task root),
// drawn as `look`.
C_Target& Marker(engine::SceneObject& root, const std::string& name,
                 const std::vector<engine::Vector2>& spots, const ShapeLook& look, float z = kZPlaced);

// A prop drawn as a labelled shape: rounded corners, a dark outline, a dark label.
ShapeLook PropLook(const std::string& label, engine::ShapeKind kind, int colour, engine::Vector2 size);

// The translucent outline of a prop's shape that markers blink with.
ShapeLook Ghost(ShapeLook look);

// Two-key and three-key curves as the flights need them; the mover re-keys them at run time.
engine::Curve EaseCurve();
engine::Curve ArcCurve();
engine::Curve PopCurve();

// A prop's return curves (the entry and used curves are the prop's own fields).
void ReturnCurves(DragMover& mover);

}  // namespace scenes::dragkit

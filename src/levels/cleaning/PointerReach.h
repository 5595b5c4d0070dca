// What the stairs' carriers and tools read of the pointer each frame: where it is in the world, and what the
// main camera's ray through it meets.
#pragma once

#include <optional>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

// The pointer's world point at z 0 (its x and y are the same at any depth of the orthographic camera).
engine::Vector3 PointerWorld();

// Moves `follower` to the pointer's world x and y, keeping its own world z.
void FollowPointer(engine::Transform& follower);

// The nearest collider on the main camera's ray through the pointer, `length` long from the near plane.
std::optional<engine::RaycastHit> PointerRaycast(float length);

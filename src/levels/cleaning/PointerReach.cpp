/*
 * Turns the input's optional pointer results into plain ones: a missing point or ray throws, so
 * callers have only a ray that meets nothing left to handle.
 */
#include "levels/cleaning/PointerReach.h"

#include <stdexcept>

#include "engine/input/Input.h"

engine::Vector3 PointerWorld() {
    const std::optional<engine::Vector3> at = engine::input().PointerWorldAt(0.0f);
    if (!at)
        throw std::runtime_error("no main camera");
    return *at;
}

void FollowPointer(engine::Transform& follower) {
    // Saved because PointerWorld returns a point at z 0, which would change the follower's depth.
    const float z = follower.position().z;
    const engine::Vector3 at = PointerWorld();
    follower.SetPosition({at.x, at.y, z});
}

std::optional<engine::RaycastHit> PointerRaycast(float length) {
    const std::optional<engine::Ray> ray = engine::input().PointerRay(length);
    if (!ray)
        throw std::runtime_error("no main camera");
    return engine::Raycast(*ray);
}

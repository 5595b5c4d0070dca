#include "levels/cleaning/PointerReach.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

engine::Vector3 PointerWorld() {
    const std::optional<engine::Vector3> at = engine::input().PointerWorldAt(0.0f);
    if (!at)
        throw std::runtime_error("no main camera");
    return *at;
}

void FollowPointer(engine::Transform& follower) {
    const float z = follower.position().z;
    const engine::Vector3 at = PointerWorld();
    follower.SetPosition({at.x, at.y, z});
}

std::optional<engine::RaycastHit> PointerRaycast(float length) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        throw std::runtime_error("no main camera");
    return engine::Raycast(camera->ScreenRay(engine::input().pointerPosition(), length));
}

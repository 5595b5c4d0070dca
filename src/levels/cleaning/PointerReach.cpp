#include "levels/cleaning/PointerReach.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "levels/dragdrop/DragMover.h"

void FollowPointer(engine::Transform& follower) {
    const engine::Vector3 at = dragdrop::PointerWorld();
    follower.SetPosition({at.x, at.y, follower.position().z});
}

std::optional<engine::RaycastHit> PointerRaycast(float length) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        throw std::runtime_error("no main camera");
    return engine::Raycast(camera->ScreenRay(engine::input().pointerPosition(), length));
}

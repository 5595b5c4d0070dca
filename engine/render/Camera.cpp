/*
 * Keeps a list of cameras for each World and converts between screen pixels and world positions.
 * Attaching adds a camera to the list and detaching removes it; main and all read that list. The
 * conversions share one view size: half the height is orthographicSize, and half the width is that
 * times the screen's aspect.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Cameras of one World, in creation order.
struct CameraList {
    // Plain pointers: OnDetached must take a camera out before it goes away.
    std::vector<Camera*> cameras;
};
}  // namespace

void Camera::OnAttached() {
    world().Service<CameraList>().cameras.push_back(this);
}

void Camera::OnDetached() {
    if (auto* list = world().FindService<CameraList>())
        std::erase(list->cameras, this);
}

std::vector<Camera*> Camera::all() {
    World* w = World::currentOrNull();
    return w ? all(*w) : std::vector<Camera*>{};
}

std::vector<Camera*> Camera::all(const World& world) {
    auto* list = world.FindService<CameraList>();
    // A copy, so attaching or detaching a camera does not disturb a caller's walk over it.
    return list ? list->cameras : std::vector<Camera*>{};
}

Camera* Camera::main() {
    World* w = World::currentOrNull();
    return w ? main(*w) : nullptr;
}

Camera* Camera::main(const World& world) {
    auto* list = world.FindService<CameraList>();
    if (!list)
        return nullptr;
    for (Camera* c : list->cameras) {
        if (c->enabled && !c->pendingDestroy() && c->sceneObject().activeInHierarchy() &&
            c->sceneObject().CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

float Camera::aspect() const {
    const Screen& s = world().screen();
    return s.height() > 0 ? static_cast<float>(s.width()) / static_cast<float>(s.height()) : 1.0f;
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    const Screen& s = world().screen();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Maps pixels 0 to width onto -halfW to halfW: on an 800 x 600 screen with size 5, x = 600
    // gives 0.5 * 6.67 = 3.33.
    float lx = (screen.x / static_cast<float>(s.width()) * 2.0f - 1.0f) * halfW;
    float ly = (screen.y / static_cast<float>(s.height()) * 2.0f - 1.0f) * halfH;
    const Transform& t = transform();
    return t.position() + t.rotation() * Vector3(lx, ly, screen.z);
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Screen& s = world().screen();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    const Transform& t = transform();
    // Undoes ScreenToWorld in the opposite order: the position comes off before the rotation is
    // reversed.
    Vector3 local = Quaternion::Inverse(t.rotation()) * (point - t.position());
    return {(local.x / halfW + 1.0f) * 0.5f * static_cast<float>(s.width()),
            (local.y / halfH + 1.0f) * 0.5f * static_cast<float>(s.height()), local.z};
}

Ray Camera::ScreenRay(Vector2 screen, float length) const {
    Ray r;
    // Starting nearClipPlane ahead lets ScreenPointToRay's length, far minus near, end on the far
    // plane.
    r.origin = ScreenToWorld(Vector3(screen.x, screen.y, nearClipPlane));
    r.direction = transform().forward().normalized();
    r.length = length;
    return r;
}

Rect Camera::worldRect() const {
    Vector3 p = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {p.x - halfW, p.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

}  // namespace engine

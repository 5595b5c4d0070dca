/*
 * Finds the nearest box hit by a ray. Colliders add themselves to a list kept as a service of
 * their World when attached and leave it when detached, so queries need no scene walk. Raycast
 * normalizes the direction, filters that list and asks Enter for the distance to each remaining
 * box, keeping the smallest.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

namespace {
constexpr int kIgnoreRaycastLayer = 2;

// Holds plain pointers, valid because OnDetached removes them. Attachment order is kept and
// decides ties.
struct ColliderList {
    std::vector<BoxCollider*> colliders;
};

// Distance at which the ray enters the box, when it does from outside.
std::optional<float> Enter(const BoxCollider& box, Vector3 origin, Vector3 direction, float maxDistance) {
    const Affine& inv = box.transform().worldToLocal();
    Vector3 o = inv.MultiplyPoint(origin);
    // The local direction is deliberately not normalized, so distances along it stay world
    // distances. With a box scaled by 2 and a ray 5 units from its centre, the local start is -2.5
    // and the step 0.5, so the face at -0.5 is reached at 4, as in the world.
    Vector3 d = inv.MultiplyVector(direction);
    Vector3 half(std::fabs(box.size.x) * 0.5f, std::fabs(box.size.y) * 0.5f, std::fabs(box.size.z) * 0.5f);
    Vector3 lo = box.center - half, hi = box.center + half;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    bool inside = true;
    for (int i = 0; i < 3; ++i)
        if (os[i] < los[i] || os[i] > his[i])
            inside = false;
    if (inside)
        return std::nullopt;
    // Intersects the ray's intervals between the three pairs of faces; an empty overlap means a
    // miss.
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by zero, so it only has to start between
        // them.
        if (ds[i] == 0.0f) {
            if (os[i] < los[i] || os[i] > his[i])
                return std::nullopt;
            continue;
        }
        float t1 = (los[i] - os[i]) / ds[i], t2 = (his[i] - os[i]) / ds[i];
        if (t1 > t2)
            std::swap(t1, t2);
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
        if (tEnter > tExit)
            return std::nullopt;
    }
    // A negative entry distance means the box lies behind the origin.
    if (tEnter < 0.0f || tEnter > maxDistance)
        return std::nullopt;
    return tEnter;
}
}  // namespace

void BoxCollider::OnAttached() {
    world().Service<ColliderList>().colliders.push_back(this);
}

void BoxCollider::OnDetached() {
    if (auto* list = world().FindService<ColliderList>())
        std::erase(list->colliders, this);
}

SceneObject& RaycastHit::sceneObject() const {
    return collider->sceneObject();
}
Transform& RaycastHit::transform() const {
    return collider->transform();
}

std::vector<BoxCollider*> AllColliders() {
    auto* list = World::current().FindService<ColliderList>();
    return list ? list->colliders : std::vector<BoxCollider*>{};
}

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    return Raycast(World::current(), origin, direction, maxDistance);
}

std::optional<RaycastHit> Raycast(const World& world, Vector3 origin, Vector3 direction, float maxDistance) {
    auto* list = world.FindService<ColliderList>();
    Vector3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is rejected too.
    if (!list || dir == Vector3::zero() || !(maxDistance >= 0.0f))
        return std::nullopt;
    std::optional<RaycastHit> best;
    for (BoxCollider* c : list->colliders) {
        const SceneObject& obj = c->sceneObject();
        if (!c->enabled || !obj.activeInHierarchy() || obj.layer() == kIgnoreRaycastLayer ||
            c->pendingDestroy())
            continue;
        std::optional<float> t = Enter(*c, origin, dir, maxDistance);
        // Strictly less, so the earlier collider wins a tie.
        if (t && (!best || *t < best->distance))
            best = RaycastHit{c, origin + dir * *t, *t};
    }
    return best;
}

}  // namespace engine

#pragma once
// Ray queries against the box colliders of the current World.
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class World;

class BoxCollider;
class SceneObject;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;

    SceneObject& sceneObject() const;
    Transform& transform() const;
};

// The nearest collider whose box the ray enters within maxDistance. A box that contains the origin
// (boundary included) is not reported; colliders that are disabled, on inactive objects, on objects being
// destroyed or on the "Ignore Raycast" layer are skipped. Ties go to the collider created first.
// Without a World, in the current one.
std::optional<RaycastHit> Raycast(const World& world, Vector3 origin, Vector3 direction, float maxDistance);
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance);
inline std::optional<RaycastHit> Raycast(const World& world, const Ray& ray) {
    return Raycast(world, ray.origin, ray.direction, ray.length);
}
inline std::optional<RaycastHit> Raycast(const Ray& ray) {
    return Raycast(ray.origin, ray.direction, ray.length);
}

// Every collider in the current World, in creation order (for tools and tests).
std::vector<BoxCollider*> AllColliders();

}  // namespace engine

// The drop test of a released prop: up to five rays from its centre and its box corners, each seeing only
// the nearest collider, the first whose object matches winning.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace engine {
class SceneObject;
}

namespace dragdrop {

inline constexpr float kDropRayLength = 10.0f;

// Centre, then (+w/2, +h/2), (+w/2, -h/2), (-w/2, +h/2), (-w/2, -h/2), in that order.
std::array<engine::Vector3, 5> DropOrigins(engine::Vector3 origin, engine::Vector2 halfSize);

using HitMatch = std::function<bool(const engine::SceneObject&)>;

struct DropResult {
    std::optional<engine::RaycastHit> hit;  // the first ray's collider that matched
    bool hitAnything = false;               // some ray met a collider, matching or not
    std::size_t ray = 0;                    // the index of the ray that gave `hit`
};

// Rows of rays, one from each origin in order along `direction`, each seeing only the nearest collider it
// meets. FirstMatchingHit: rays whose hit does not match are passed over. FirstRayHit: the first ray that
// meets anything decides, whatever it meets.
DropResult FirstMatchingHit(std::span<const engine::Vector3> origins, engine::Vector3 direction, float length,
                            const HitMatch& matches);
DropResult FirstRayHit(std::span<const engine::Vector3> origins, engine::Vector3 direction, float length);

// Casts `rays` (1 to 5) of the origins along `direction`; a ray that meets another collider first fails.
DropResult DropTest(engine::Vector3 origin, engine::Vector2 halfSize, engine::Vector3 direction, int rays,
                    const HitMatch& matches);

}  // namespace dragdrop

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

using HitMatch = std::function<bool(const engine::SceneObject&)>;

// Rows of rays, one from each origin in order along `direction`, each seeing only the nearest collider it
// meets. FirstRayHit: the first ray that meets anything decides. FirstMatchingHit: rays whose hit does not
// match are passed over.
std::optional<engine::RaycastHit> FirstRayHit(std::span<const engine::Vector3> origins,
                                              engine::Vector3 direction, float length);
std::optional<engine::RaycastHit> FirstMatchingHit(std::span<const engine::Vector3> origins,
                                                   engine::Vector3 direction, float length,
                                                   const HitMatch& matches);

// Centre, then (+w/2, +h/2), (+w/2, -h/2), (-w/2, +h/2), (-w/2, -h/2), in that order.
std::array<engine::Vector3, 5> DropOrigins(engine::Vector3 origin, engine::Vector2 halfSize);

// Casts `rays` (1 to 5) of the origins along `direction`; a ray that meets another collider first fails.
std::optional<engine::RaycastHit> DropTest(engine::Vector3 origin, engine::Vector2 halfSize,
                                           engine::Vector3 direction, int rays, const HitMatch& matches);

}  // namespace dragdrop

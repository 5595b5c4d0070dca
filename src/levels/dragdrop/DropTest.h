// The drop test of a released prop: up to five rays from its centre and its box corners, each seeing only
// the nearest collider, the first whose object matches winning.
#pragma once

#include <array>
#include <functional>
#include <optional>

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

struct DropResult {
    std::optional<engine::RaycastHit> hit;  // the first ray's collider that matched
    bool hitAnything = false;               // some ray met a collider, matching or not
};

// Casts `rays` (1 to 5) of the origins along `direction`; a ray that meets another collider first fails.
DropResult DropTest(engine::Vector3 origin, engine::Vector2 halfSize, engine::Vector3 direction, int rays,
                    const std::function<bool(const engine::SceneObject&)>& matches);

}  // namespace dragdrop

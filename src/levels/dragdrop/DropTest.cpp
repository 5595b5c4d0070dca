#include "levels/dragdrop/DropTest.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace dragdrop {

std::array<engine::Vector3, 5> DropOrigins(engine::Vector3 o, engine::Vector2 half) {
    return {{
        {o.x, o.y, o.z},
        {o.x + half.x, o.y + half.y, o.z},
        {o.x + half.x, o.y - half.y, o.z},
        {o.x - half.x, o.y + half.y, o.z},
        {o.x - half.x, o.y - half.y, o.z},
    }};
}

std::optional<engine::RaycastHit> FirstRayHit(std::span<const engine::Vector3> origins,
                                              engine::Vector3 direction, float length) {
    for (const engine::Vector3& origin : origins)
        if (auto hit = engine::Raycast(origin, direction, length))
            return hit;
    return std::nullopt;
}

std::optional<engine::RaycastHit> FirstMatchingHit(std::span<const engine::Vector3> origins,
                                                   engine::Vector3 direction, float length,
                                                   const HitMatch& matches) {
    for (const engine::Vector3& origin : origins) {
        auto hit = engine::Raycast(origin, direction, length);
        if (hit && matches(hit->sceneObject()))
            return hit;
    }
    return std::nullopt;
}

std::optional<engine::RaycastHit> DropTest(engine::Vector3 origin, engine::Vector2 halfSize,
                                           engine::Vector3 direction, int rays, const HitMatch& matches) {
    const auto origins = DropOrigins(origin, halfSize);
    const auto count = static_cast<std::size_t>(std::clamp(rays, 0, static_cast<int>(origins.size())));
    return FirstMatchingHit(std::span(origins.data(), count), direction, kDropRayLength, matches);
}

}  // namespace dragdrop

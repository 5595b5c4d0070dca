/*
 * Finds what a released item was dropped on by casting rays in a fixed order and stopping at the
 * first accepted hit. DropTest builds the origins and FirstMatchingHit does the casting.
 */
#include "levels/dragdrop/DropTest.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace dragdrop {

// A centre of (2, 3) with a half size of (1, 0.5) gives corners (3, 3.5), (3, 2.5), (1, 3.5) and
// (1, 2.5).
std::array<engine::Vector3, 5> DropOrigins(engine::Vector3 o, engine::Vector2 half) {
    return {{
        {o.x, o.y, o.z},
        {o.x + half.x, o.y + half.y, o.z},
        {o.x + half.x, o.y - half.y, o.z},
        {o.x - half.x, o.y + half.y, o.z},
        {o.x - half.x, o.y - half.y, o.z},
    }};
}

DropResult FirstMatchingHit(std::span<const engine::Vector3> origins, engine::Vector3 direction, float length,
                            const HitMatch& matches) {
    DropResult result;
    for (std::size_t i = 0; i < origins.size(); ++i) {
        auto hit = engine::Raycast(origins[i], direction, length);
        if (!hit)
            continue;
        result.hitAnything = true;
        // An empty matcher accepts any hit; a rejected one still leaves hitAnything set.
        if (!matches || matches(hit->sceneObject())) {
            result.hit = hit;
            result.ray = i;
            break;
        }
    }
    return result;
}

DropResult FirstRayHit(std::span<const engine::Vector3> origins, engine::Vector3 direction, float length) {
    return FirstMatchingHit(origins, direction, length, nullptr);
}

DropResult DropTest(engine::Vector3 origin, engine::Vector2 halfSize, engine::Vector3 direction, int rays,
                    const HitMatch& matches) {
    const auto origins = DropOrigins(origin, halfSize);
    // Seven rays become five; zero or fewer cast none and give an empty result.
    const auto count = static_cast<std::size_t>(std::clamp(rays, 0, static_cast<int>(origins.size())));
    return FirstMatchingHit(std::span(origins.data(), count), direction, kDropRayLength, matches);
}

}  // namespace dragdrop

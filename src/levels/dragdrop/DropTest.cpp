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

DropResult DropTest(engine::Vector3 origin, engine::Vector2 halfSize, engine::Vector3 direction, int rays,
                    const std::function<bool(const engine::SceneObject&)>& matches) {
    const auto origins = DropOrigins(origin, halfSize);
    const int count = std::clamp(rays, 0, static_cast<int>(origins.size()));
    DropResult result;
    for (int i = 0; i < count; ++i) {
        auto hit = engine::Raycast(origins[static_cast<std::size_t>(i)], direction, kDropRayLength);
        if (!hit)
            continue;
        result.hitAnything = true;
        if (matches(hit->sceneObject())) {
            result.hit = hit;
            break;
        }
    }
    return result;
}

}  // namespace dragdrop

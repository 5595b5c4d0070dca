#include "levels/cleaning/ToolRays.h"

std::optional<engine::RaycastHit> CastToolRays(const std::vector<engine::Ref<engine::Transform>>& rays,
                                               engine::Vector3 direction, dragdrop::RayRule rule,
                                               const dragdrop::HitMatch& matches) {
    std::vector<engine::Vector3> origins;
    origins.reserve(rays.size());
    for (const auto& ray : rays)
        if (ray)
            origins.push_back(ray->position());
    return dragdrop::CastRays(origins, direction, kToolRayLength, rule, matches);
}

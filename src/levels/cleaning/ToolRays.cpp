#include "levels/cleaning/ToolRays.h"

namespace {

std::vector<engine::Vector3> Origins(const std::vector<engine::Ref<engine::Transform>>& rays) {
    std::vector<engine::Vector3> origins;
    origins.reserve(rays.size());
    for (const auto& ray : rays)
        if (ray)
            origins.push_back(ray->position());
    return origins;
}

}  // namespace

std::optional<engine::RaycastHit> FirstToolRayHit(const std::vector<engine::Ref<engine::Transform>>& rays,
                                                  engine::Vector3 direction) {
    return dragdrop::FirstRayHit(Origins(rays), direction, kToolRayLength);
}

std::optional<engine::RaycastHit> FirstToolRayOn(const std::vector<engine::Ref<engine::Transform>>& rays,
                                                 engine::Vector3 direction,
                                                 const dragdrop::HitMatch& matches) {
    return dragdrop::FirstMatchingHit(Origins(rays), direction, kToolRayLength, matches);
}

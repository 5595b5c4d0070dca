/*
 * Turns a row of transforms into ray origins and hands them to the drop test, with the same length
 * for both rules.
 */
#include "levels/cleaning/ToolRays.h"

namespace {

// Keeps the order of the transforms, so an index into the origins also fits rays. Each reference
// is followed unchecked and must be set.
std::vector<engine::Vector3> Origins(const std::vector<engine::Ref<engine::Transform>>& rays) {
    std::vector<engine::Vector3> origins;
    origins.reserve(rays.size());
    for (const auto& ray : rays) origins.push_back(ray->position());
    return origins;
}

}  // namespace

dragdrop::DropResult FirstToolRayHit(const std::vector<engine::Ref<engine::Transform>>& rays,
                                     engine::Vector3 direction) {
    return dragdrop::FirstRayHit(Origins(rays), direction, kToolRayLength);
}

dragdrop::DropResult FirstToolRayOn(const std::vector<engine::Ref<engine::Transform>>& rays,
                                    engine::Vector3 direction, const dragdrop::HitMatch& matches) {
    return dragdrop::FirstMatchingHit(Origins(rays), direction, kToolRayLength, matches);
}

// The ray row of a cleaning tool: one ray from each origin transform, in order, along the tool's forward
// axis, read by one of the two rules of dragdrop::RayRule.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "levels/dragdrop/DropTest.h"

inline constexpr float kToolRayLength = 10.0f;

std::optional<engine::RaycastHit> CastToolRays(const std::vector<engine::Ref<engine::Transform>>& rays,
                                               engine::Vector3 direction, dragdrop::RayRule rule,
                                               const dragdrop::HitMatch& matches);

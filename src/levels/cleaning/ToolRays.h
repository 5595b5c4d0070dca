// The ray row of a cleaning tool: one ray from each origin transform, in order, along a direction, read
// by one of the two rules of the drop test's ray rows.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "levels/dragdrop/DropTest.h"

inline constexpr float kToolRayLength = 10.0f;

// The first ray that meets anything decides; the result's `ray` indexes `rays`.
dragdrop::DropResult FirstToolRayHit(const std::vector<engine::Ref<engine::Transform>>& rays,
                                     engine::Vector3 direction);
// Rays whose hit does not match are passed over.
dragdrop::DropResult FirstToolRayOn(const std::vector<engine::Ref<engine::Transform>>& rays,
                                    engine::Vector3 direction, const dragdrop::HitMatch& matches);

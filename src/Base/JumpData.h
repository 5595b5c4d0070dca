#pragma once
// A jump under constant acceleration: its gravity and initial velocity, in one axis or in three.
#include "engine/math/Vector3.h"

namespace Base {

struct JumpData {
    float gravity = 0.0f;
    float initialVelocity = 0.0f;

    JumpData() = default;
    JumpData(float g, float u) : gravity(g), initialVelocity(u) {}
};

struct JumpData3D {
    engine::Vector3 gravity;
    engine::Vector3 initialVelocity;

    JumpData3D() = default;
    JumpData3D(engine::Vector3 g, engine::Vector3 u) : gravity(g), initialVelocity(u) {}
};

struct JumpDataExtend {
    // The displacement after time t: the mean of the start and end velocities times t.
    static engine::Vector3 GetPositionAtTime(const JumpData3D& jumpData, float t) {
        const engine::Vector3 u = jumpData.initialVelocity;
        return ((u + (u + jumpData.gravity * t)) * t) * 0.5f;
    }
};

}  // namespace Base

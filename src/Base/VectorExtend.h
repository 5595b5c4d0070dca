/*
 * Multiplies matching components, so (1, 2, 3) and (2, 3, 4) give (2, 6, 12); arguments are taken
 * by value, so the caller's vectors stay unchanged.
 */
#pragma once
// Component-wise products of vectors.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Base {

struct VectorExtend {
    static engine::Vector3 Multi(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Scale(a, b);
    }
    static engine::Vector3 Multi(engine::Vector3 a, float x, float y, float z) {
        return {a.x * x, a.y * y, a.z * z};
    }
    static engine::Vector2 Multi(engine::Vector2 a, engine::Vector2 b) {
        return engine::Vector2::Scale(a, b);
    }
};

}  // namespace Base

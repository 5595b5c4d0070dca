#pragma once
// A ray: origin and unit direction; `length` is how far a query along it reaches.
#include <limits>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();
    float length = std::numeric_limits<float>::infinity();

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

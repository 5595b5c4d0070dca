#pragma once
// Affine 3D transform (3x3 linear part and a translation): the local-to-world matrix of a transform.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Affine {
    // Rows of the linear part, then the translation.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    static Affine TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + t; }
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Affine operator*(const Affine& o) const;
    // The inverse; a singular matrix (a zero scale) gives the best it can: zero rows.
    Affine Inverse() const;
};

}  // namespace engine

/*
 * Builds, combines and inverts affine transforms that act on column vectors. In a * b, b is
 * applied first, so a parent's matrix stands to the left of its child's.
 */
#include "engine/math/Affine.h"

#include <cmath>

namespace engine {

Affine Affine::TRS(Vector3 position, Quaternion q, Vector3 s) {
    Affine a;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The standard rotation matrix of a unit quaternion; q is not normalised here, so another
    // length would distort the result.
    float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                     {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                     {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    float sc[3] = {s.x, s.y, s.z};
    // Scaling column j by sc[j] makes the scale act along the local axes, before the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * sc[j];
    a.t = position;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = MultiplyPoint(o.t);
    return r;
}

Affine Affine::Inverse() const {
    Affine r;
    // Cofactors of the first row, used for the determinant and again as the first column of the
    // inverse.
    float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    float det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    // The limit also catches tiny scales: a uniform 1e-7 has a determinant of about 1e-21.
    if (std::fabs(det) < 1e-20f) {
        for (auto& row : r.m)
            for (float& v : row) v = 0.0f;
        r.t = Vector3::zero();
        return r;
    }
    float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Solving p = M * x + t for x gives a translation of -(M^-1 * t), so the linear part must be
    // complete first.
    r.t = -r.MultiplyVector(t);
    return r;
}

}  // namespace engine

#pragma once
// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty (used from shape space to pixels).

#include <cmath>

namespace engine {

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Point2 Apply(Point2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse map; the identity for a degenerate map (callers check Determinant first).
    Affine2D Inverse() const {
        float det = Determinant();
        if (det == 0.0f)
            return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // this after other: p -> this(other(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Geometric mean of the axis scales: how long a shape-space unit is in pixels on average.
    float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }

    static Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace engine

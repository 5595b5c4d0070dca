#pragma once
// Shapes in the two spaces the rasterizer cuts them in: a box, rounded box or ellipse in its own space,
// cut along a line (a sub-row mapped back from pixels), and one in pixel space that only scales and moves,
// cut straight at a sub-row's y.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Shape.h"
#include "SubRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

// A point or step in shape space.
struct Vec {
    float x, y;
};

// A row's direction in shape space with its reciprocals, the same for every row of a shape.
struct Dir {
    float x, y, invX, invY;
    bool alongX, alongY;  // not parallel to that axis's slab
    Dir(float dx, float dy)
        : x(dx),
          y(dy),
          invX(std::fabs(dx) < 1e-12f ? 0.0f : 1.0f / dx),
          invY(std::fabs(dy) < 1e-12f ? 0.0f : 1.0f / dy),
          alongX(std::fabs(dx) >= 1e-12f),
          alongY(std::fabs(dy) >= 1e-12f) {}
};

inline bool ClipLineToBox(Vec q, const Dir& d, float x0, float y0, float x1, float y1, Span& out) {
    // Each axis's slab gives an entry and an exit; the sign of the step says which end is which.
    float lo = -std::numeric_limits<float>::infinity();
    float hi = std::numeric_limits<float>::infinity();
    if (d.alongX) {
        const float a = (x0 - q.x) * d.invX, b = (x1 - q.x) * d.invX;
        lo = d.invX >= 0.0f ? a : b;
        hi = d.invX >= 0.0f ? b : a;
    } else if (q.x < x0 || q.x > x1) {
        return false;
    }
    if (d.alongY) {
        const float a = (y0 - q.y) * d.invY, b = (y1 - q.y) * d.invY;
        lo = std::max(lo, d.invY >= 0.0f ? a : b);
        hi = std::min(hi, d.invY >= 0.0f ? b : a);
    } else if (q.y < y0 || q.y > y1) {
        return false;
    }
    if (!(lo < hi)) {
        return false;
    }
    out = {lo, hi};
    return true;
}

// Line against the ellipse centred at c with semi-axes (rx, ry).
inline bool ClipLineToEllipse(Vec q, const Dir& d, Vec c, float rx, float ry, Span& out) {
    if (rx <= 0.0f || ry <= 0.0f)
        return false;
    float fx = (q.x - c.x) / rx, fy = (q.y - c.y) / ry;
    float ex = d.x / rx, ey = d.y / ry;
    float a = ex * ex + ey * ey;
    if (a <= 0.0f)
        return false;
    float b = 2.0f * (fx * ex + fy * ey);
    float cc = fx * fx + fy * fy - 1.0f;
    float disc = b * b - 4.0f * a * cc;
    if (disc <= 0.0f)
        return false;
    float sq = std::sqrt(disc);
    out = {(-b - sq) / (2.0f * a), (-b + sq) / (2.0f * a)};
    return true;
}

// A shape in its own space: a box with a corner radius (rounded rectangle) or an inscribed ellipse.
struct Geometry {
    ShapeKind kind;
    float x0, y0, x1, y1, radius;

    bool Valid() const { return x1 > x0 && y1 > y0; }
    Geometry Inset(float by) const {
        return {kind, x0 + by, y0 + by, x1 - by, y1 - by, std::max(0.0f, radius - by)};
    }

    // The part of the line q + t d inside the shape, as t.
    bool Clip(Vec q, const Dir& d, Span& out) const;
    // The same for the kSubRows lines through (qx[s], qy[s]) at once.
    void ClipLines(const float* qx, const float* qy, const Dir& d, Span* out, bool* hit) const;

private:
    // A rounded box's part of a line whose part inside the box is `box`: its ends moved onto the corners'
    // circles where they lie in a corner square.
    bool RoundCorners(Vec q, const Dir& d, float r, Span box, Span& out) const;
};

// A shape whose map to pixels neither turns nor shears it, in pixel space: a box with elliptical corners
// of radii (rx, ry) (a rectangle has none, an ellipse is all corner). Sub-row spans come straight from y.
struct AxisGeometry {
    float x0, y0, x1, y1, rx, ry;

    bool Valid() const { return x1 > x0 && y1 > y0; }
    static AxisGeometry Of(ShapeKind kind, float x0, float y0, float x1, float y1, float rx, float ry) {
        float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
        if (kind == ShapeKind::Ellipse)
            return {x0, y0, x1, y1, hw, hh};
        if (kind == ShapeKind::Rectangle || rx <= 0.0f || ry <= 0.0f)
            return {x0, y0, x1, y1, 0.0f, 0.0f};
        return {x0, y0, x1, y1, std::min(rx, hw), std::min(ry, hh)};
    }
    AxisGeometry Inset(float bx, float by) const {
        return {x0 + bx, y0 + by, x1 - bx, y1 - by, std::max(0.0f, rx - bx), std::max(0.0f, ry - by)};
    }
    // The spans of the kSubRows sub-rows at once, branch-free so the compiler can use vector square roots.
    void SpansAt(const float* ys, Span* out, bool* hit) const {
        const float invRy = ry > 0.0f ? 1.0f / ry : 0.0f;
        const float top = y0 + ry, bottom = y1 - ry;
#if defined(__SSE2__)
        // Kept in registers throughout: a square root of values just stored to memory stalls on the load.
        static_assert(kSubRows == 4);
        const __m128 zero = _mm_setzero_ps(), inv = _mm_set1_ps(invRy);
        const __m128 y = _mm_loadu_ps(ys);
        const __m128 into = _mm_max_ps(_mm_max_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(top), y), inv),
                                                  _mm_mul_ps(_mm_sub_ps(y, _mm_set1_ps(bottom)), inv)),
                                       zero);
        const __m128 root =
            _mm_sqrt_ps(_mm_max_ps(_mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(into, into)), zero));
        const __m128 chord = _mm_mul_ps(_mm_set1_ps(rx), root);
        const __m128 lo = _mm_sub_ps(_mm_set1_ps(x0 + rx), chord);
        const __m128 hi = _mm_add_ps(_mm_set1_ps(x1 - rx), chord);
        static_assert(sizeof(Span) == 2 * sizeof(float));
        float* pairs = reinterpret_cast<float*>(out);
        _mm_storeu_ps(pairs, _mm_unpacklo_ps(lo, hi));
        _mm_storeu_ps(pairs + 4, _mm_unpackhi_ps(lo, hi));
        const int bits = _mm_movemask_ps(
            _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(y, _mm_set1_ps(y0)), _mm_cmplt_ps(y, _mm_set1_ps(y1))),
                       _mm_cmpgt_ps(hi, lo)));
        for (int k = 0; k < kSubRows; ++k) {
            hit[k] = (bits >> k & 1) != 0;
        }
#else
        for (int k = 0; k < kSubRows; ++k) {
            const float y = ys[k];
            const float into = std::max(0.0f, std::max((top - y) * invRy, (y - bottom) * invRy));
            const float chord = rx * std::sqrt(std::max(0.0f, 1.0f - into * into));
            out[k] = {x0 + rx - chord, x1 - rx + chord};
            hit[k] = y >= y0 && y < y1 && out[k].hi > out[k].lo;
        }
#endif
    }
};

}  // namespace engine::raster

#pragma once
// Shapes in the two spaces the rasterizer cuts them in: a box, rounded box or ellipse in its own space,
// cut along a line (a sub-row mapped back from pixels), and one in pixel space that only scales and moves,
// cut straight at a sub-row's y.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Shape.h"
#include "SubRows.h"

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
// of radii (rx, ry) (a rectangle has none, an ellipse is all corner). Sub-row spans come straight from y
// (AxisRows.h).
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
};

}  // namespace engine::raster

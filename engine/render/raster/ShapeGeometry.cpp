/*
 * Finds which part of a line lies inside a box, an ellipse or a rounded box. A line is a point q
 * plus t times a direction, and the resulting span holds the values of t where it enters and
 * leaves. Clip handles one line; ClipLines handles the sub-rows of a pixel row together, with SSE2
 * where it is available and through Clip elsewhere. Both cut a rounded box as a plain box first
 * and then let RoundCorners correct the ends. A span means something only when its hit is true.
 */
#include "ShapeGeometry.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

namespace {

// The radius of a rounded box's corners, no more than half of either side.
float CornerRadius(const Geometry& g) {
    // A box of 100 by 30 with radius 20 gets 15; beyond half a side the corner centres would pass
    // each other.
    return std::min({g.radius, (g.x1 - g.x0) * 0.5f, (g.y1 - g.y0) * 0.5f});
}

#if defined(__SSE2__)
// Four lines at once, each as the scalar clip computes it (the same operations in the same order, so
// the same bits). Maxima and minima take the new value first, as std::max(lo, v) and std::min(hi, v) do.
struct Lanes {
    // One lane per line; hit is a comparison mask, all ones where the line crosses the shape.
    __m128 lo, hi, hit;

    void Store(Span* out, bool* hit4) const {
        // The interleaving below writes lo and hi as adjacent floats for exactly four spans, so
        // Span's layout and the sub-row count cannot change without it.
        static_assert(sizeof(Span) == 2 * sizeof(float) && kSubRows == 4);
        float* pairs = reinterpret_cast<float*>(out);
        _mm_storeu_ps(pairs, _mm_unpacklo_ps(lo, hi));
        _mm_storeu_ps(pairs + 4, _mm_unpackhi_ps(lo, hi));
        const int bits = _mm_movemask_ps(hit);
        for (int s = 0; s < kSubRows; ++s) hit4[s] = (bits >> s & 1) != 0;
    }
};

// Intersects the stretch of t between the two x sides with the stretch between the two y sides.
Lanes BoxLanes(__m128 qx, __m128 qy, const Dir& d, float x0, float y0, float x1, float y1) {
    const float inf = std::numeric_limits<float>::infinity();
    // Starts unbounded, so an axis the line does not move along sets no limit.
    __m128 lo = _mm_set1_ps(-inf), hi = _mm_set1_ps(inf), miss = _mm_setzero_ps();
    if (d.alongX) {
        const __m128 inv = _mm_set1_ps(d.invX);
        const __m128 a = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(x0), qx), inv);
        const __m128 b = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(x1), qx), inv);
        // Going backwards, the line meets the far side first: from qx 50 with invX -1, sides 10
        // and 30 give a 40 and b 20, so the span is 20 to 40.
        lo = d.invX >= 0.0f ? a : b;
        hi = d.invX >= 0.0f ? b : a;
    } else {
        // A line parallel to these sides is either between them for its whole length or misses;
        // lying exactly on one counts as between.
        miss = _mm_or_ps(_mm_cmplt_ps(qx, _mm_set1_ps(x0)), _mm_cmpgt_ps(qx, _mm_set1_ps(x1)));
    }
    if (d.alongY) {
        const __m128 inv = _mm_set1_ps(d.invY);
        const __m128 a = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(y0), qy), inv);
        const __m128 b = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(y1), qy), inv);
        lo = _mm_max_ps(d.invY >= 0.0f ? a : b, lo);
        hi = _mm_min_ps(d.invY >= 0.0f ? b : a, hi);
    } else {
        miss =
            _mm_or_ps(miss, _mm_or_ps(_mm_cmplt_ps(qy, _mm_set1_ps(y0)), _mm_cmpgt_ps(qy, _mm_set1_ps(y1))));
    }
    // The strict comparison makes a line that only touches a corner a miss.
    return {lo, hi, _mm_andnot_ps(miss, _mm_cmplt_ps(lo, hi))};
}

// Scales the ellipse to a unit circle and solves a quadratic in t. With radius 5, centre 0, q (0,
// 3) and direction (1, 0), a is 0.04, b is 0 and cc is -0.64, so disc is 0.1024, its root 0.32,
// and the span -4 to 4.
Lanes EllipseLanes(__m128 qx, __m128 qy, const Dir& d, Vec c, float rx, float ry) {
    const __m128 none = _mm_setzero_ps();
    if (rx <= 0.0f || ry <= 0.0f)
        return {none, none, none};
    const float ex = d.x / rx, ey = d.y / ry;
    const float a = ex * ex + ey * ey;
    // A direction of zero length would divide by zero below.
    if (a <= 0.0f)
        return {none, none, none};
    const __m128 fx = _mm_div_ps(_mm_sub_ps(qx, _mm_set1_ps(c.x)), _mm_set1_ps(rx));
    const __m128 fy = _mm_div_ps(_mm_sub_ps(qy, _mm_set1_ps(c.y)), _mm_set1_ps(ry));
    const __m128 b = _mm_mul_ps(_mm_set1_ps(2.0f),
                                _mm_add_ps(_mm_mul_ps(fx, _mm_set1_ps(ex)), _mm_mul_ps(fy, _mm_set1_ps(ey))));
    const __m128 cc = _mm_sub_ps(_mm_add_ps(_mm_mul_ps(fx, fx), _mm_mul_ps(fy, fy)), _mm_set1_ps(1.0f));
    const __m128 disc = _mm_sub_ps(_mm_mul_ps(b, b), _mm_mul_ps(_mm_set1_ps(4.0f * a), cc));
    // A tangent line has disc 0 and counts as a miss.
    const __m128 hit = _mm_cmpgt_ps(disc, none);
    // Only the corner of a shape needs the square root, but four at once cost one.
    const __m128 sq = _mm_sqrt_ps(_mm_max_ps(disc, none));
    // Flipping the sign bit negates zeros too, as a scalar minus does; subtracting from zero would
    // not.
    const __m128 negB = _mm_xor_ps(b, _mm_set1_ps(-0.0f));
    const __m128 twoA = _mm_set1_ps(2.0f * a);
    return {_mm_div_ps(_mm_sub_ps(negB, sq), twoA), _mm_div_ps(_mm_add_ps(negB, sq), twoA), hit};
}
#endif

}  // namespace

bool Geometry::Clip(Vec q, const Dir& d, Span& out) const {
    if (!Valid())
        return false;
    switch (kind) {
        case ShapeKind::Rectangle:
            return ClipLineToBox(q, d, x0, y0, x1, y1, out);
        case ShapeKind::Ellipse:
            return ClipLineToEllipse(q, d, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, (x1 - x0) * 0.5f,
                                     (y1 - y0) * 0.5f, out);
        case ShapeKind::RoundedRectangle:
            break;
    }
    const float r = CornerRadius(*this);
    Span box{};
    // The rounded box lies within the plain one, so a line that misses the box misses both.
    if (!ClipLineToBox(q, d, x0, y0, x1, y1, box))
        return false;
    if (r <= 0.0f) {
        out = box;
        return true;
    }
    return RoundCorners(q, d, r, box, out);
}

void Geometry::ClipLines(const float* qx, const float* qy, const Dir& d, Span* out, bool* hit) const {
#if defined(__SSE2__)
    if (!Valid()) {
        // Only the hits are cleared here; the spans stay as they were.
        std::fill(hit, hit + kSubRows, false);
        return;
    }
    const __m128 x = _mm_loadu_ps(qx), y = _mm_loadu_ps(qy);
    if (kind == ShapeKind::Ellipse) {
        EllipseLanes(x, y, d, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f)
            .Store(out, hit);
        return;
    }
    BoxLanes(x, y, d, x0, y0, x1, y1).Store(out, hit);
    const float r = kind == ShapeKind::RoundedRectangle ? CornerRadius(*this) : 0.0f;
    if (r <= 0.0f)
        return;
    for (int s = 0; s < kSubRows; ++s) {
        // The span goes in by value and comes out by reference, so one array element can serve as
        // both. It keeps the box's span when the result is a miss.
        if (hit[s])
            hit[s] = RoundCorners({qx[s], qy[s]}, d, r, out[s], out[s]);
    }
#else
    for (int s = 0; s < kSubRows; ++s) hit[s] = Clip({qx[s], qy[s]}, d, out[s]);
#endif
}

// Moves an end of the box's span onto the corner circle only where that end falls in a corner
// square. In a box of 100 by 40 with radius 10, a horizontal line at y 4 passes 6 from the corner
// centres, so the half chord is 8 and the span 0 to 100 becomes 2 to 98.
bool Geometry::RoundCorners(Vec q, const Dir& d, float r, Span box, Span& out) const {
    bool easy = true;
    auto fix = [&](float t, bool low, float& end) {
        const float px = q.x + t * d.x, py = q.y + t * d.y;
        const bool cx = px < x0 + r || px > x1 - r, cy = py < y0 + r || py > y1 - r;
        // An end outside the corner squares lies on a straight side, where the box's value already
        // holds.
        if (!cx || !cy) {
            return;
        }
        Span c{};
        if (!ClipLineToEllipse(q, d, {px < x0 + r ? x0 + r : x1 - r, py < y0 + r ? y0 + r : y1 - r}, r, r,
                               c)) {
            // The line misses the circle of the corner it meets, so the quick answer is dropped
            // and the union below decides.
            easy = false;
            return;
        }
        end = low ? c.lo : c.hi;
    };
    Span quick = box;
    fix(box.lo, true, quick.lo);
    fix(box.hi, false, quick.hi);
    if (easy) {
        if (!(quick.hi > quick.lo)) {
            return false;
        }
        out = quick;
        return true;
    }
    // A convex union: the line's part is the hull of its parts in the two cross boxes and four corners.
    bool any = false;
    // Starts inverted, so the first part taken sets both ends.
    Span acc{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    auto take = [&](bool hit, Span s) {
        if (!hit)
            return;
        any = true;
        acc.lo = std::min(acc.lo, s.lo);
        acc.hi = std::max(acc.hi, s.hi);
    };
    Span s{};
    take(ClipLineToBox(q, d, x0, y0 + r, x1, y1 - r, s), s);
    take(ClipLineToBox(q, d, x0 + r, y0, x1 - r, y1, s), s);
    const Vec corners[4] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x0 + r, y1 - r}, {x1 - r, y1 - r}};
    for (const Vec& c : corners) take(ClipLineToEllipse(q, d, c, r, r, s), s);
    if (any)
        out = acc;
    return any;
}

}  // namespace engine::raster

#pragma once
// The rows of a shape that only scales and moves, as plain data, and each row's sub-row spans computed
// from it. Internal linkage: the kernel files, each built for its own instruction set, write these rows
// themselves, and ShapeRows reads the same code for the rows it is asked for.

#include "FloatOrder.h"
#include "ShapeGeometry.h"
#include "SubRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

// An axis shape's outer and inner edges in pixels (the inner one is the outer one without an outline),
// whether anything is inside the inner one, and the pixel bounds a crop cuts it to.
struct AxisRows {
    AxisGeometry outer, inner;
    bool outlined, cropped, inside;
    float minX, maxX, minY, maxY;
};

namespace {

// Cuts a sub-row's span to the crop's; a span left empty misses.
inline void Cut(Span c, bool& hit, Span& span) {
    span = {Larger(span.lo, c.lo), Smaller(span.hi, c.hi)};
    hit = hit && span.hi > span.lo;
}

// The spans of the kSubRows sub-rows at `ys` at once, branch-free so the compiler can use vector square
// roots.
inline void AxisSpans(const AxisGeometry& g, const float* ys, Span* out, bool* hit) {
    const float invRy = g.ry > 0.0f ? 1.0f / g.ry : 0.0f;
    const float top = g.y0 + g.ry, bottom = g.y1 - g.ry;
#if defined(__SSE2__)
    // Kept in registers throughout: a square root of values just stored to memory stalls on the load.
    static_assert(kSubRows == 4);
    const __m128 zero = _mm_setzero_ps(), inv = _mm_set1_ps(invRy);
    const __m128 y = _mm_loadu_ps(ys);
    const __m128 into = _mm_max_ps(_mm_max_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(top), y), inv),
                                              _mm_mul_ps(_mm_sub_ps(y, _mm_set1_ps(bottom)), inv)),
                                   zero);
    const __m128 root = _mm_sqrt_ps(_mm_max_ps(_mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(into, into)), zero));
    const __m128 chord = _mm_mul_ps(_mm_set1_ps(g.rx), root);
    const __m128 lo = _mm_sub_ps(_mm_set1_ps(g.x0 + g.rx), chord);
    const __m128 hi = _mm_add_ps(_mm_set1_ps(g.x1 - g.rx), chord);
    static_assert(sizeof(Span) == 2 * sizeof(float));
    float* pairs = reinterpret_cast<float*>(out);
    _mm_storeu_ps(pairs, _mm_unpacklo_ps(lo, hi));
    _mm_storeu_ps(pairs + 4, _mm_unpackhi_ps(lo, hi));
    const int bits = _mm_movemask_ps(
        _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(y, _mm_set1_ps(g.y0)), _mm_cmplt_ps(y, _mm_set1_ps(g.y1))),
                   _mm_cmpgt_ps(hi, lo)));
    for (int k = 0; k < kSubRows; ++k) {
        hit[k] = (bits >> k & 1) != 0;
    }
#else
    for (int k = 0; k < kSubRows; ++k) {
        const float y = ys[k];
        const float into = Larger(0.0f, Larger((top - y) * invRy, (y - bottom) * invRy));
        const float chord = g.rx * __builtin_sqrtf(Larger(0.0f, 1.0f - into * into));
        out[k] = {g.x0 + g.rx - chord, g.x1 - g.rx + chord};
        hit[k] = y >= g.y0 && y < g.y1 && out[k].hi > out[k].lo;
    }
#endif
}

// The spans of pixel row y.
inline void AxisRowSpans(const AxisRows& shape, int y, RowSpans& out) {
    float ys[kSubRows];
    SubRowYs(y, ys);
    AxisSpans(shape.outer, ys, out.out, out.outHit);
    if (shape.outlined) {
        AxisSpans(shape.inner, ys, out.in, out.inHit);
    }
    for (int s = 0; s < kSubRows; ++s) {
        if (!shape.outlined) {
            out.in[s] = out.out[s], out.inHit[s] = out.outHit[s];
        }
        out.inHit[s] = out.inHit[s] && shape.inside;
        if (!shape.cropped) {
            continue;
        }
        if (!(ys[s] >= shape.minY) || !(ys[s] < shape.maxY)) {
            out.outHit[s] = out.inHit[s] = false;
            continue;
        }
        Cut({shape.minX, shape.maxX}, out.outHit[s], out.out[s]);
        Cut({shape.minX, shape.maxX}, out.inHit[s], out.in[s]);
    }
}

}  // namespace
}  // namespace engine::raster

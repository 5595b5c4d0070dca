#pragma once
// A row from one span per sub-row, composited straight into it where it has a full middle, planned
// otherwise. Kernel code: see RowKernels.h.

#include <cstdint>

#include "EdgeCoverage.h"
#include "PixelBlend.h"
#include "engine/render/raster/FloatOrder.h"
#include "engine/render/raster/Kernels.h"

namespace engine::raster {
namespace {

// A row with a full middle: its rising edge [left, fullLo), the middle [fullLo, fullHi), its falling edge
// [fullHi, right).
struct RowParts {
    int left, fullLo, fullHi, right;
};

// The parts of a row of one span per sub-row, within the clip; false where a sub-row misses (its span
// means nothing) or no pixel is full.
[[gnu::always_inline]] inline bool PartsOf(const Span* spans, const bool* hits, int clipX0, int clipX1,
                                           RowParts& parts) {
    static_assert(kSubRows == 4 && sizeof(bool) == 1);
    std::uint32_t all = 0;
    __builtin_memcpy(&all, hits, sizeof all);
    if (all != 0x01010101u)
        return false;
    const float fx0 = static_cast<float>(clipX0), fx1 = static_cast<float>(clipX1);
#if defined(__SSE2__)
    // Both ends' least and greatest at once, lanes (lo, hi) of each sub-row folded in order: minps and
    // maxps keep their second operand on NaN, as Smaller and Larger keep their first.
    __m128 least = _mm_set1_ps(__builtin_inff()), most = _mm_set1_ps(-__builtin_inff());
    for (int s = 0; s < kSubRows; ++s) {
        const __m128 v = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(spans + s));
        least = _mm_min_ps(v, least);
        most = _mm_max_ps(v, most);
    }
    // (loMin, loMax, hiMin, hiMax), the lows kept right of clipX0 and the highs left of clipX1.
    const __m128 ends = _mm_unpacklo_ps(least, most);
    const __m128 lows = _mm_max_ps(_mm_set1_ps(fx0), ends), highs = _mm_min_ps(_mm_set1_ps(fx1), ends);
    float e[4];
    _mm_storeu_ps(e, _mm_castpd_ps(_mm_move_sd(_mm_castps_pd(highs), _mm_castps_pd(lows))));
    const float loMin = e[0], loMax = e[1], hiMin = e[2], hiMax = e[3];
#else
    float loMin = __builtin_inff(), loMax = -loMin, hiMin = loMin, hiMax = -loMin;
    for (int s = 0; s < kSubRows; ++s) {
        loMin = Smaller(loMin, spans[s].lo), loMax = Larger(loMax, spans[s].lo);
        hiMin = Smaller(hiMin, spans[s].hi), hiMax = Larger(hiMax, spans[s].hi);
    }
    loMin = Larger(loMin, fx0), loMax = Larger(loMax, fx0);
    hiMin = Smaller(hiMin, fx1), hiMax = Smaller(hiMax, fx1);
#endif
    parts = {static_cast<int>(__builtin_floorf(loMin)), static_cast<int>(__builtin_ceilf(loMax)),
             static_cast<int>(__builtin_floorf(hiMin)), static_cast<int>(__builtin_ceilf(hiMax))};
    return parts.fullLo < parts.fullHi;
}

// Edges wider than this (the flat rows of curves) are taken a piece at a time.
constexpr int kEdgePiece = 256;

// `use(x, cov, n)` for each piece of an edge's pixels [from, to) with their coverage bytes.
template <bool rising, class Use>
[[gnu::always_inline]] inline void EachEdgePiece(const Span* spans, int from, int to, Use use) {
    std::uint8_t cov[kEdgePiece + kEdgeSlack];
    for (int x = from; x < to; x += kEdgePiece) {
        const int end = to - x > kEdgePiece ? x + kEdgePiece : to;
        EdgeCoverage<rising>(spans, x, end, cov);
        use(x, cov, end - x);
    }
}

void RunPlan(std::uint32_t* row, const PlanView& plan, std::uint32_t color) {
    for (int i = 0; i < plan.count; ++i) {
        const Run& r = plan.runs[i];
        if (r.edge < 0) {
            BlendSpan(row, r.x0, r.x1, color, r.coverage);
        } else {
            BlendCoverage(row + r.x0, plan.edges + r.edge, r.x1 - r.x0, color);
        }
    }
}

// Draws `plan` in `color`, or appends its runs in that colour to `record` when there is one.
inline void DrawPlan(std::uint32_t* row, const RowPlan& plan, std::uint32_t color, RowPlan* record) {
    if (record != nullptr) {
        AppendPlan(plan, color, *record);
    } else {
        RunPlan(row, View(plan), color);
    }
}

// One row from one span per sub-row (the common case): the edges' exact coverage and the full middle
// straight into the row, within the clip's columns [clipX0, clipX1); rows without a full middle go
// through PlanRow. With `record`, the row's runs are appended there instead of drawn.
[[gnu::always_inline]] inline void CompositeSpans(std::uint32_t* row, const Span* spans, const bool* hits,
                                                  int clipX0, int clipX1, std::uint32_t color,
                                                  RowPlan* record) {
    RowParts parts;
    if (!PartsOf(spans, hits, clipX0, clipX1, parts)) {
        DrawPlan(row, PlanSpans(spans, hits, clipX0, clipX1), color, record);
        return;
    }
    if (record != nullptr) {
        auto keep = [&](int x, const std::uint8_t* cov, int n) { RecordCoverage(*record, x, cov, n, color); };
        EachEdgePiece<true>(spans, parts.left, parts.fullLo, keep);
        RecordRun(*record, {parts.fullLo, parts.fullHi, 255, -1, color});
        EachEdgePiece<false>(spans, parts.fullHi, parts.right, keep);
        return;
    }
#if defined(__AVX2__)
    // Both edges a few pixels wide (most rows): their coverage at once, each blended as one small vector.
    const int rising = parts.fullLo - parts.left, falling = parts.right - parts.fullHi;
    constexpr int kNarrow = Vec4::kPixels;
    if (rising <= kNarrow && falling <= kNarrow && clipX1 - parts.fullHi >= kNarrow &&
        clipX1 - parts.left >= kNarrow) {
        const std::uint64_t bytes = TwoEdgeBytes(spans, parts.left, parts.fullHi);
        auto first = [](std::uint64_t b, int n) { return b & ~(~std::uint64_t{0} << (8 * n)); };
        if (rising > 0)
            OverCovered<Vec4>(row + parts.left, first(bytes, rising), color);
        BlendSpan(row, parts.fullLo, parts.fullHi, color, 255);
        if (falling > 0)
            OverCovered<Vec4>(row + parts.fullHi, first(bytes >> 32, falling), color);
        return;
    }
#endif
    auto draw = [&](int x, const std::uint8_t* cov, int n) { BlendEdge(row + x, cov, n, clipX1 - x, color); };
    EachEdgePiece<true>(spans, parts.left, parts.fullLo, draw);
    BlendSpan(row, parts.fullLo, parts.fullHi, color, 255);
    EachEdgePiece<false>(spans, parts.fullHi, parts.right, draw);
}

}  // namespace
}  // namespace engine::raster

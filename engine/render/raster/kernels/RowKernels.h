#pragma once
// The rasterizer's kernels, written once: each kernel file (Sse2.cpp, Avx2.cpp) includes this header and
// builds the table for its own instruction set. Kernel code has internal linkage throughout, keeps to
// plain data and uses no library templates (what needs a container is asked of RowPlan.cpp), so only the
// table leaves a kernel file and an AVX2 build of a function can never stand in for the baseline's at
// link time; a test checks the objects' symbols.

#include <cstddef>
#include <cstdint>

#include "EdgeCoverage.h"
#include "PixelBlend.h"
#include "engine/render/raster/Kernels.h"
#include "engine/render/raster/RowFetch.h"

namespace engine::raster {
namespace {

// std::min and std::max as they order their operands (NaN included).
inline float Smaller(float a, float b) {
    return b < a ? b : a;
}
inline float Larger(float a, float b) {
    return a < b ? b : a;
}

// A row with a full middle: its rising edge [left, fullLo), the middle [fullLo, fullHi), its falling edge
// [fullHi, right).
struct RowParts {
    int left, fullLo, fullHi, right;
};

// The parts of a row of one span per sub-row, within the clip; false where a sub-row misses (its span
// means nothing) or no pixel is full.
[[gnu::always_inline]] inline bool PartsOf(const Span* spans, const bool* hits, int clipX0, int clipX1,
                                           RowParts& parts) {
    for (int s = 0; s < kSubRows; ++s) {
        if (!hits[s])
            return false;
    }
    const float fx0 = static_cast<float>(clipX0), fx1 = static_cast<float>(clipX1);
    float loMin = __builtin_inff(), loMax = -loMin, hiMin = loMin, hiMax = -loMin;
    for (int s = 0; s < kSubRows; ++s) {
        loMin = Smaller(loMin, spans[s].lo), loMax = Larger(loMax, spans[s].lo);
        hiMin = Smaller(hiMin, spans[s].hi), hiMax = Larger(hiMax, spans[s].hi);
    }
    loMin = Larger(loMin, fx0), loMax = Larger(loMax, fx0);
    hiMin = Smaller(hiMin, fx1), hiMax = Smaller(hiMax, fx1);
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

void CompositeSpans(std::uint32_t* row, const Span* spans, const bool* hits, int clipX0, int clipX1,
                    std::uint32_t color, RowPlan* record) {
    RowParts parts;
    if (!PartsOf(spans, hits, clipX0, clipX1, parts)) {
        const RowPlan& plan = PlanSpans(spans, hits, clipX0, clipX1);
        if (record != nullptr) {
            AppendPlan(plan, color, *record);
        } else {
            RunPlan(row, View(plan), color);
        }
        return;
    }
    if (record != nullptr) {
        auto keep = [&](int x, const std::uint8_t* cov, int n) { RecordCoverage(*record, x, cov, n, color); };
        EachEdgePiece<true>(spans, parts.left, parts.fullLo, keep);
        RecordRun(*record, {parts.fullLo, parts.fullHi, 255, -1, color});
        EachEdgePiece<false>(spans, parts.fullHi, parts.right, keep);
        return;
    }
    auto draw = [&](int x, const std::uint8_t* cov, int n) { BlendEdge(row + x, cov, n, clipX1 - x, color); };
    EachEdgePiece<true>(spans, parts.left, parts.fullLo, draw);
    BlendSpan(row, parts.fullLo, parts.fullHi, color, 255);
    EachEdgePiece<false>(spans, parts.fullHi, parts.right, draw);
}

void ScaleEdges(const PlanView& plan, std::uint32_t* scaled) {
    for (int i = 0; i < plan.count; ++i) {
        const Run& r = plan.runs[i];
        for (int x = 0; r.edge >= 0 && x < r.x1 - r.x0; ++x) {
            scaled[r.edge + x] = ScaleBytes(r.color, plan.edges[r.edge + x]);
        }
    }
}

void ReplayRows(std::uint32_t* first, std::ptrdiff_t stride, int count, const PlanView& plan, int rowEnd,
                Columns fetch) {
    for (int y = 0; y < count; ++y) {
        std::uint32_t* row = first + y * stride;
        if (y + kFetchAhead < count) {
            FetchRow(row + kFetchAhead * stride, fetch.from, fetch.to);
        }
        for (int i = 0; i < plan.count; ++i) {
            const Run& r = plan.runs[i];
            if (r.edge < 0) {
                BlendSpan(row, r.x0, r.x1, r.color, r.coverage);
            } else {
                OverEach(row + r.x0, plan.scaled + r.edge, r.x1 - r.x0, rowEnd - r.x0);
            }
        }
    }
}

void BlendMask(std::uint32_t* dst, std::ptrdiff_t dstStride, const std::uint8_t* mask,
               std::ptrdiff_t maskStride, int w, int h, std::uint32_t src) {
    for (int y = 0; y < h; ++y) {
        BlendCoverage(dst + y * dstStride, mask + y * maskStride, w, src);
    }
}

constexpr Kernels KernelTable() {
    return {.compositeSpans = &CompositeSpans,
            .runPlan = &RunPlan,
            .scaleEdges = &ScaleEdges,
            .replayRows = &ReplayRows,
            .blendMask = &BlendMask,
            .fill = &FillWords};
}

}  // namespace
}  // namespace engine::raster

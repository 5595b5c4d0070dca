#pragma once
// A shape's pixel rows from their spans: the fill inside its inner edge, then the outline between the
// inner and outer edges; an axis shape's spans are computed here as well, so a row goes from geometry to
// pixels in this instruction set. Kernel code: see RowKernels.h.

#include <cstddef>
#include <cstdint>

#include "SpanKernels.h"
#include "engine/render/raster/AxisRows.h"
#include "engine/render/raster/FloatOrder.h"
#include "engine/render/raster/Kernels.h"
#include "engine/render/raster/RowInk.h"
#include "engine/render/raster/ShapeRows.h"

namespace engine::raster {
namespace {

// Whether no pixel holds both an outline's left piece and its right one in any hit sub-row.
inline bool SidesApart(const Span* lefts, const Span* rights, const bool* hits) {
    float leftEnd = -__builtin_inff();
    float rightStart = __builtin_inff();
    for (int s = 0; s < kSubRows; ++s) {
        if (hits[s]) {
            leftEnd = Larger(leftEnd, __builtin_ceilf(lefts[s].hi));
            rightStart = Smaller(rightStart, __builtin_floorf(rights[s].lo));
        }
    }
    return leftEnd <= rightStart;
}

inline bool AnyHit(const bool* hits) {
    for (int s = 0; s < kSubRows; ++s) {
        if (hits[s])
            return true;
    }
    return false;
}

// The outline: two pieces per sub-row where the inner edge cuts it, the whole outer span where it misses.
inline void WriteOutline(std::uint32_t* row, const RowSpans& spans, const RowInk& ink, RowPlan* record) {
    Span lefts[kSubRows], rights[kSubRows];
    bool split = true;
    for (int s = 0; s < kSubRows; ++s) {
        const Span out = spans.out[s], in = spans.in[s];
        split = split && (spans.inHit[s] || !spans.outHit[s]);
        lefts[s] = {out.lo, Larger(out.lo, in.lo)};
        rights[s] = {Smaller(out.hi, in.hi), out.hi};
    }
    // Each side straight into the row, unless they meet in a pixel: one plan covers that pixel once.
    if (split && SidesApart(lefts, rights, spans.outHit)) {
        CompositeSpans(row, lefts, spans.outHit, ink.clipX0, ink.clipX1, ink.line, record);
        CompositeSpans(row, rights, spans.outHit, ink.clipX0, ink.clipX1, ink.line, record);
        return;
    }
    // Rows across the outline's top or bottom, where the inner edge is not reached: the outer spans alone.
    if (!AnyHit(spans.inHit)) {
        CompositeSpans(row, spans.out, spans.outHit, ink.clipX0, ink.clipX1, ink.line, record);
        return;
    }
    DrawPlan(row, PlanOutline(spans, lefts, rights, ink.clipX0, ink.clipX1), ink.line, record);
}

// With `record`, the row's runs are appended there instead of drawn.
[[gnu::always_inline]] inline void WriteRow(std::uint32_t* row, const RowSpans& spans, const RowInk& ink,
                                            RowPlan* record) {
    if (ink.fill != 0) {
        CompositeSpans(row, spans.in, spans.inHit, ink.clipX0, ink.clipX1, ink.fill, record);
    }
    if (ink.line != 0) {
        WriteOutline(row, spans, ink, record);
    }
}

void WriteRows(std::uint32_t* first, std::ptrdiff_t stride, const ShapeRows& shape, const AxisRows* axis,
               RowRange rows, const RowInk& ink) {
    std::uint32_t* row = first;
    for (int y = rows.y0; y < rows.y1; ++y, row += stride) {
        RowSpans spans{};
        if (axis != nullptr) {
            AxisRowSpans(*axis, y, spans);
        } else {
            shape.At(y, spans);
        }
        WriteRow(row, spans, ink, nullptr);
    }
}

}  // namespace
}  // namespace engine::raster

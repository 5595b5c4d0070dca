#include "RowWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Kernels.h"

namespace engine::raster {

namespace {

// Whether no pixel holds both an outline's left piece and its right one in any hit sub-row.
bool SidesApart(const Span* lefts, const Span* rights, const bool* hits) {
    float leftEnd = -std::numeric_limits<float>::infinity();
    float rightStart = std::numeric_limits<float>::infinity();
    for (int s = 0; s < kSubRows; ++s) {
        if (hits[s]) {
            leftEnd = std::max(leftEnd, std::ceil(lefts[s].hi));
            rightStart = std::min(rightStart, std::floor(rights[s].lo));
        }
    }
    return leftEnd <= rightStart;
}

// The outline: two pieces per sub-row where the inner edge cuts it, the whole outer span where it misses.
void WriteOutline(std::uint32_t* row, const RowSpans& spans, const RowInk& ink, RowPlan* record) {
    Span lefts[kSubRows], rights[kSubRows];
    bool split = true;
    for (int s = 0; s < kSubRows; ++s) {
        const Span out = spans.out[s], in = spans.in[s];
        split = split && (spans.inHit[s] || !spans.outHit[s]);
        lefts[s] = {out.lo, std::max(out.lo, in.lo)};
        rights[s] = {std::min(out.hi, in.hi), out.hi};
    }
    // Each side straight into the row, unless they meet in a pixel: one plan covers that pixel once.
    if (split && SidesApart(lefts, rights, spans.outHit)) {
        ink.kernels->compositeSpans(row, lefts, spans.outHit, ink.clipX0, ink.clipX1, ink.line, record);
        ink.kernels->compositeSpans(row, rights, spans.outHit, ink.clipX0, ink.clipX1, ink.line, record);
        return;
    }
    // Rows across the outline's top or bottom, where the inner edge is not reached: the outer spans alone.
    if (std::none_of(spans.inHit, spans.inHit + kSubRows, [](bool hit) { return hit; })) {
        ink.kernels->compositeSpans(row, spans.out, spans.outHit, ink.clipX0, ink.clipX1, ink.line, record);
        return;
    }
    SubRow rows[kSubRows];
    for (int s = 0; s < kSubRows; ++s) {
        rows[s].count = 0;
        if (!spans.outHit[s]) {
            continue;
        }
        if (spans.inHit[s]) {
            rows[s].spans[rows[s].count++] = lefts[s];
            rows[s].spans[rows[s].count++] = rights[s];
        } else {
            rows[s].spans[rows[s].count++] = spans.out[s];
        }
    }
    thread_local RowPlan plan;
    PlanRow(rows, ink.clipX0, ink.clipX1, plan);
    EmitPlan(*ink.kernels, row, plan, ink.line, record);
}

}  // namespace

void WriteShapeRow(std::uint32_t* row, const RowSpans& spans, const RowInk& ink, RowPlan* record) {
    if (ink.fill != 0) {
        ink.kernels->compositeSpans(row, spans.in, spans.inHit, ink.clipX0, ink.clipX1, ink.fill, record);
    }
    if (ink.line != 0) {
        WriteOutline(row, spans, ink, record);
    }
}

}  // namespace engine::raster

/*
 * Turns the spans of a pixel row's sub-rows into coverage and blends a colour by it.
 * CompositeSpans handles one span per sub-row: it splits the row into a left edge, a full middle
 * and a right edge, and hands rows without such a middle to PlanRow, which also takes two spans
 * per sub-row. Either way the result is drawn at once or appended to a record. A record can gather
 * runs of several colours, and needs ScaleEdges once before ReplayPlan draws it on row after row.
 */
#include "RowPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "PixelBlend.h"

namespace engine::raster {

namespace {

// Exact coverage (0..1) of pixel column x by the sub-rows' spans.
float PixelCoverage(const SubRow* rows, int x) {
    float sum = 0.0f;
    const float px0 = static_cast<float>(x), px1 = px0 + 1.0f;
    for (int s = 0; s < kSubRows; ++s) {
        for (int i = 0; i < rows[s].count; ++i) {
            // The overlap of the span with the pixel's column. Three sub-rows covering it whole
            // and one covering half give 3.5 / 4 = 0.875. Spans of one sub-row must not overlap,
            // or their shared part counts twice.
            float lo = std::max(rows[s].spans[i].lo, px0), hi = std::min(rows[s].spans[i].hi, px1);
            if (hi > lo)
                sum += hi - lo;
        }
    }
    return sum / kSubRows;
}

int CountCovering(const SubRow* rows, float at) {
    int n = 0;
    for (int s = 0; s < kSubRows; ++s) {
        for (int i = 0; i < rows[s].count; ++i) n += rows[s].spans[i].lo <= at && at < rows[s].spans[i].hi;
    }
    return n;
}

// std::clamp(v, 0, 1) for every non-NaN v, as maxss/minss.
inline float Unit(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

std::uint32_t CoverageByte(float c) {
    // Rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint32_t>(Unit(c) * 255.0f + 0.5f);
}

// Coverage bytes of the pixels [from, to) left of a row's full middle (only the sub-rows' starts matter,
// `rising`) or right of it (only their ends). Four pixels at a time, each summing its sub-rows in the
// same order as the scalar version so both give the same bytes; `out` must have room for the count
// rounded up to four (kEdgeSlack more bytes).
constexpr int kEdgeSlack = 3;
template <bool rising>
void EdgeCoverage(const Span* spans, int from, int to, std::uint8_t* out) {
    // Only one end is looked at, which holds because the other lies beyond the pixels asked for. A
    // start at 2.25 gives pixel 2 a share of 3 - 2.25 = 0.75; an end at 9.25 gives pixel 9 a share
    // of 0.25.
    auto at = [spans](int s) { return rising ? spans[s].lo : spans[s].hi; };
    int x = from;
#if defined(__SSE2__)
    static_assert(kSubRows == 4);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 e0 = _mm_set1_ps(at(0)), e1 = _mm_set1_ps(at(1)), e2 = _mm_set1_ps(at(2)),
                 e3 = _mm_set1_ps(at(3));
    auto part = [&](__m128 px, __m128 e) {
        return _mm_min_ps(_mm_max_ps(rising ? _mm_sub_ps(px, e) : _mm_sub_ps(e, px), zero), one);
    };
    for (; x < to; x += 4) {
        const __m128i xi = _mm_add_epi32(_mm_set1_epi32(rising ? x + 1 : x), _mm_setr_epi32(0, 1, 2, 3));
        const __m128 px = _mm_cvtepi32_ps(xi);
        __m128 sum = _mm_add_ps(
            _mm_add_ps(_mm_add_ps(_mm_add_ps(zero, part(px, e0)), part(px, e1)), part(px, e2)), part(px, e3));
        // A quarter is exact, so multiplying gives what dividing by kSubRows gives.
        static_assert(kSubRows == 4);
        sum = _mm_min_ps(_mm_max_ps(_mm_mul_ps(sum, _mm_set1_ps(0.25f)), zero), one);
        const __m128i bytes =
            _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
        // Narrows the four 32-bit values to bytes in the low 32 bits. All four are stored even
        // when fewer pixels remain, which is what the slack is for.
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), bytes);
        const int four = _mm_cvtsi128_si32(packed);
        std::memcpy(out + (x - from), &four, 4);
    }
#else
    for (; x < to; ++x) {
        float sum = 0.0f;
        for (int s = 0; s < kSubRows; ++s) {
            // min/max rather than clamp: the same value, without a branch per sub-row.
            sum += Unit(rising ? static_cast<float>(x + 1) - at(s) : at(s) - static_cast<float>(x));
        }
        out[x - from] = static_cast<std::uint8_t>(CoverageByte(sum / kSubRows));
    }
#endif
}

void RunPlan(std::uint32_t* row, const RowPlan& plan, std::uint32_t color, int rowEnd) {
    for (const Run& r : plan.runs) {
        if (r.edge < 0) {
            BlendSpan(row, r.x0, r.x1, color, r.coverage);
            continue;
        }
        BlendEdge(row + r.x0, plan.edges.data() + r.edge, r.x1 - r.x0, rowEnd - r.x0, color);
    }
}

// Appends `plan`'s runs to `into` in `color`.
void AppendPlan(const RowPlan& plan, std::uint32_t color, RowPlan& into) {
    // Edge offsets count from the plan's own first byte, so they shift by what `into` held before
    // the insert: offset 2 becomes 7 when five bytes were there.
    const int base = static_cast<int>(into.edges.size());
    into.edges.insert(into.edges.end(), plan.edges.begin(), plan.edges.end());
    for (Run r : plan.runs) {
        r.color = color;
        if (r.edge >= 0) {
            r.edge += base;
        }
        into.push_back(r);
    }
}

// Records a run of per-pixel coverage bytes into `into`.
void RecordCoverage(RowPlan& into, int x0, const std::uint8_t* cov, int n, std::uint32_t color) {
    // An edge that falls on a pixel boundary has no partial pixels and leaves no run.
    if (n <= 0) {
        return;
    }
    const int at = static_cast<int>(into.edges.size());
    into.edges.insert(into.edges.end(), cov, cov + n);
    into.push_back({x0, x0 + n, 0, at, color});
}

}  // namespace

void PlanRow(SubRow* rows, int clipX0, int clipX1, RowPlan& plan) {
    plan.clear();
    const float fx0 = static_cast<float>(clipX0), fx1 = static_cast<float>(clipX1);
    std::array<int, kSubRows * 4> edges{};
    int n = 0;
    for (int s = 0; s < kSubRows; ++s) {
        int kept = 0;
        for (int i = 0; i < rows[s].count; ++i) {
            Span sp{std::max(rows[s].spans[i].lo, fx0), std::min(rows[s].spans[i].hi, fx1)};
            if (!(sp.hi > sp.lo)) {
                continue;
            }
            rows[s].spans[kept++] = sp;
            edges[n++] = static_cast<int>(std::floor(sp.lo));
            // A span cut at the clip ends on clipX1, which is outside the columns to draw, so its
            // end is put in the last pixel.
            edges[n++] = std::min(clipX1 - 1, static_cast<int>(std::floor(sp.hi)));
        }
        rows[s].count = kept;
    }
    if (n == 0) {
        return;
    }
    // Sorted and without duplicates, each pixel that holds an end is planned once, and the runs
    // come out left to right without overlap.
    std::sort(edges.begin(), edges.begin() + n);
    n = static_cast<int>(std::unique(edges.begin(), edges.begin() + n) - edges.begin());
    for (int i = 0; i < n; ++i) {
        // With all four sub-rows spanning 2.25 to 5.5, pixel 2 gets 191, pixels 3 and 4 get 255
        // and pixel 5 gets 128.
        int x = edges[i];
        plan.push_back({x, x + 1, CoverageByte(PixelCoverage(rows, x))});
        if (i + 1 < n && edges[i + 1] > x + 1) {
            // No span starts or ends between these two pixels, so sampling the centre of the first
            // pixel in the gap holds for the gap as a whole.
            int count = CountCovering(rows, static_cast<float>(x) + 1.5f);
            plan.push_back({x + 1, edges[i + 1], CoverageByte(static_cast<float>(count) / kSubRows)});
        }
    }
}

void ScaleEdges(RowPlan& plan) {
    // Kept the same length as `edges`, so a run's offset serves both arrays.
    plan.scaled.assign(plan.edges.size(), 0u);
    for (const Run& r : plan.runs) {
        for (int i = 0; r.edge >= 0 && i < r.x1 - r.x0; ++i) {
            plan.scaled[static_cast<std::size_t>(r.edge + i)] = ScaleBytes(r.color, plan.edges[r.edge + i]);
        }
    }
}

void ReplayPlan(std::uint32_t* row, const RowPlan& plan, int rowEnd) {
    // Runs of different colours can cover the same pixel, as an outline's edge over a fill does,
    // so the recorded order has to be kept.
    for (const Run& r : plan.runs) {
        if (r.edge < 0) {
            BlendSpan(row, r.x0, r.x1, r.color, r.coverage);
            continue;
        }
        OverEach(row + r.x0, plan.scaled.data() + r.edge, r.x1 - r.x0, rowEnd - r.x0);
    }
}

void EmitPlan(std::uint32_t* row, const RowPlan& plan, std::uint32_t color, int rowEnd, RowPlan* record) {
    if (record != nullptr) {
        AppendPlan(plan, color, *record);
    } else {
        RunPlan(row, plan, color, rowEnd);
    }
}

void CompositeSpans(std::uint32_t* row, const Span* spans, const bool* hits, int clipX0, int clipX1,
                    std::uint32_t color, RowPlan* record) {
    bool all = true;
    for (int s = 0; s < kSubRows; ++s) all = all && hits[s];
    // A missed sub-row's span means nothing, so the bounds come from full rows only.
    int fullLo = 0, fullHi = 0, left = 0, right = 0;
    if (all) {
        const float fx0 = static_cast<float>(clipX0), fx1 = static_cast<float>(clipX1);
        float loMin = std::numeric_limits<float>::infinity(), loMax = -loMin, hiMin = loMin, hiMax = -loMin;
        for (int s = 0; s < kSubRows; ++s) {
            loMin = std::min(loMin, spans[s].lo), loMax = std::max(loMax, spans[s].lo);
            hiMin = std::min(hiMin, spans[s].hi), hiMax = std::max(hiMax, spans[s].hi);
        }
        loMin = std::max(loMin, fx0), loMax = std::max(loMax, fx0);
        hiMin = std::min(hiMin, fx1), hiMax = std::min(hiMax, fx1);
        // The middle holds the pixels that every sub-row covers whole. Starts from 2.25 to 3.5 and
        // ends from 9.25 to 10.75 give the edges [2, 4) and [9, 11) around the middle [4, 9).
        fullLo = static_cast<int>(std::ceil(loMax)), fullHi = static_cast<int>(std::floor(hiMin));
        left = static_cast<int>(std::floor(loMin)), right = static_cast<int>(std::ceil(hiMax));
    }
    if (!all || fullLo >= fullHi) {
        thread_local RowPlan plan;
        SubRow rows[kSubRows];
        for (int s = 0; s < kSubRows; ++s) {
            rows[s].count = hits[s] && spans[s].hi > spans[s].lo ? 1 : 0;
            rows[s].spans[0] = spans[s];
        }
        PlanRow(rows, clipX0, clipX1, plan);
        EmitPlan(row, plan, color, clipX1, record);
        return;
    }
    // Edges are a few pixels wide but for the flat rows of curves; those take the heap.
    constexpr int kStackEdge = 128;
    std::uint8_t local[kStackEdge + kEdgeSlack];
    thread_local std::vector<std::uint8_t> wide;
    const int widest = std::max(fullLo - left, right - fullHi);
    std::uint8_t* edges = local;
    if (widest > kStackEdge) {
        wide.resize(static_cast<std::size_t>(widest + kEdgeSlack));
        edges = wide.data();
    }
    // Both edges share one buffer, so the left one has to be drawn or recorded before the right
    // one is computed.
    EdgeCoverage<true>(spans, left, fullLo, edges);
    if (record != nullptr) {
        RecordCoverage(*record, left, edges, fullLo - left, color);
        record->push_back({fullLo, fullHi, 255, -1, color});
    } else {
        BlendEdge(row + left, edges, fullLo - left, clipX1 - left, color);
        BlendSpan(row, fullLo, fullHi, color, 255);
    }
    EdgeCoverage<false>(spans, fullHi, right, edges);
    if (record != nullptr) {
        RecordCoverage(*record, fullHi, edges, right - fullHi, color);
    } else {
        BlendEdge(row + fullHi, edges, right - fullHi, clipX1 - fullHi, color);
    }
}

}  // namespace engine::raster

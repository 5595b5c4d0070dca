/*
 * Turns the sub-row spans of one pixel row into runs of coverage, and gathers such runs into
 * recordings that can be replayed. PlanRow does the planning; PlanSpans and PlanOutline only
 * arrange their input for it. Those two return the same per-thread plan, so a second call on a
 * thread overwrites the first result. A recording is built by the append and record functions,
 * then ScaleEdges completes it, and View hands it out as plain pointers.
 */
#include "RowPlan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "CoverageByte.h"
#include "Kernels.h"

namespace engine::raster {

namespace {

// Exact coverage (0..1) of pixel column x by the sub-rows' spans.
float PixelCoverage(const SubRow* rows, int x) {
    // Adds up the widths covered in each sub-row and averages them: if every sub-row's span starts
    // at 5.25 and runs on past 6, column 5 gets 0.75. Spans of one sub-row must not overlap, or
    // the shared part counts twice.
    float sum = 0.0f;
    const float px0 = static_cast<float>(x), px1 = px0 + 1.0f;
    for (int s = 0; s < kSubRows; ++s) {
        for (int i = 0; i < rows[s].count; ++i) {
            float lo = std::max(rows[s].spans[i].lo, px0), hi = std::min(rows[s].spans[i].hi, px1);
            if (hi > lo)
                sum += hi - lo;
        }
    }
    return sum / kSubRows;
}

// The end is exclusive, so two spans that meet at a point are not both counted there.
int CountCovering(const SubRow* rows, float at) {
    int n = 0;
    for (int s = 0; s < kSubRows; ++s) {
        for (int i = 0; i < rows[s].count; ++i) n += rows[s].spans[i].lo <= at && at < rows[s].spans[i].hi;
    }
    return n;
}

// The kernels' plan of a row: one per thread, used before the next is made.
const RowPlan& Planned(SubRow* rows, int clipX0, int clipX1) {
    thread_local RowPlan plan;
    PlanRow(rows, clipX0, clipX1, plan);
    return plan;
}

}  // namespace

void PlanRow(SubRow* rows, int clipX0, int clipX1, RowPlan& plan) {
    plan.clear();
    const float fx0 = static_cast<float>(clipX0), fx1 = static_cast<float>(clipX1);
    // Room for two spans per sub-row with two ends each; more spans than that would overrun it.
    std::array<int, kSubRows * 4> edges{};
    int n = 0;
    for (int s = 0; s < kSubRows; ++s) {
        int kept = 0;
        for (int i = 0; i < rows[s].count; ++i) {
            Span sp{std::max(rows[s].spans[i].lo, fx0), std::min(rows[s].spans[i].hi, fx1)};
            // Also drops spans with a NaN end. The kept ones move down in place, which never
            // overwrites a span still to be read.
            if (!(sp.hi > sp.lo)) {
                continue;
            }
            rows[s].spans[kept++] = sp;
            edges[n++] = static_cast<int>(std::floor(sp.lo));
            // A span cut at clipX1 would otherwise mark the column just past the clip.
            edges[n++] = std::min(clipX1 - 1, static_cast<int>(std::floor(sp.hi)));
        }
        rows[s].count = kept;
    }
    if (n == 0) {
        return;
    }
    // Sub-rows often end in the same pixel; sorted, unique columns give runs in ascending order
    // without overlap, so no pixel is blended twice.
    std::sort(edges.begin(), edges.begin() + n);
    n = static_cast<int>(std::unique(edges.begin(), edges.begin() + n) - edges.begin());
    for (int i = 0; i < n; ++i) {
        int x = edges[i];
        plan.push_back({x, x + 1, CoverageByte(PixelCoverage(rows, x))});
        if (i + 1 < n && edges[i + 1] > x + 1) {
            // No span ends between two neighbouring edge pixels, so one probe speaks for the whole
            // gap. With edges at 2 and 9 it tests 3.5, and three of four sub-rows covering it give
            // columns 3 to 8 a coverage of 0.75.
            int count = CountCovering(rows, static_cast<float>(x) + 1.5f);
            plan.push_back({x + 1, edges[i + 1], CoverageByte(static_cast<float>(count) / kSubRows)});
        }
    }
}

void ScaleEdges(const Kernels& kernels, RowPlan& plan) {
    // Sized like the edges so that one index serves both; anything recorded later needs another
    // call.
    plan.scaled.assign(plan.edges.size(), 0u);
    kernels.scaleEdges(View(plan), plan.scaled.data());
}

// The pointers hold only until the plan's vectors next change.
PlanView View(const RowPlan& plan) {
    return {plan.runs.data(), static_cast<int>(plan.runs.size()), plan.edges.data(), plan.scaled.data()};
}

const RowPlan& PlanSpans(const Span* spans, const bool* hits, int clipX0, int clipX1) {
    // Works on a copy because PlanRow cuts the spans it is given.
    SubRow rows[kSubRows];
    for (int s = 0; s < kSubRows; ++s) {
        rows[s].count = hits[s] && spans[s].hi > spans[s].lo ? 1 : 0;
        rows[s].spans[0] = spans[s];
    }
    return Planned(rows, clipX0, clipX1);
}

const RowPlan& PlanOutline(const RowSpans& spans, const Span* lefts, const Span* rights, int clipX0,
                           int clipX1) {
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
    return Planned(rows, clipX0, clipX1);
}

// Appends a plan in one colour. The edge indexes shift by the bytes already there: with 10
// recorded, index 3 becomes 13, while -1 stays as it is. The two plans must be different objects,
// since a vector cannot insert its own range.
void AppendPlan(const RowPlan& plan, std::uint32_t color, RowPlan& into) {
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

void RecordRun(RowPlan& into, Run run) {
    into.push_back(run);
}

void RecordCoverage(RowPlan& into, int x0, const std::uint8_t* cov, int n, std::uint32_t color) {
    if (n <= 0) {
        return;
    }
    // Taken before the insert, so it is the index of the first new byte.
    const int at = static_cast<int>(into.edges.size());
    into.edges.insert(into.edges.end(), cov, cov + n);
    into.push_back({x0, x0 + n, 0, at, color});
}

}  // namespace engine::raster

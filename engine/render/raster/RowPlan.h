#pragma once
// One pixel row from its sub-rows' spans: planned as runs of exact horizontal coverage, then drawn into the
// row by the given kernels, or recorded so that rows that are alike replay it.

#include <cstdint>
#include <vector>

#include "SubRows.h"

namespace engine::raster {

struct Kernels;
struct PlanView;

// A run of pixels: one coverage for all, or (edge >= 0) each its own from RowPlan::edges. `color` is
// only read when a recorded row is replayed.
struct Run {
    int x0, x1;
    std::uint32_t coverage;
    int edge = -1;
    std::uint32_t color = 0;
};

// One pixel row planned as runs, drawn at once or recorded to be replayed by rows that are alike.
struct RowPlan {
    std::vector<Run> runs;
    std::vector<std::uint8_t> edges;
    // For a replayed plan: each edge pixel's colour already scaled by its coverage.
    std::vector<std::uint32_t> scaled;

    void clear() {
        runs.clear();
        edges.clear();
        scaled.clear();
    }
    void push_back(Run r) { runs.push_back(r); }
};

// Plans one pixel row of any spans (up to two per sub-row) as runs of constant coverage: pixels that hold
// a span end get their exact coverage, the runs between them a constant one. Spans are cut to
// [clipX0, clipX1) in place. CompositeSpans is the faster way for one span per sub-row.
void PlanRow(SubRow* rows, int clipX0, int clipX1, RowPlan& plan);

// Makes a recorded plan ready to replay: each edge pixel's colour scaled once.
void ScaleEdges(const Kernels& kernels, RowPlan& plan);

// What the kernels, which keep to plain data, ask of a plan: its view; the plan of a row of one span
// per sub-row (PlanRow's); that of an outline's row where its sides meet in a pixel (per sub-row its
// `lefts` and `rights` pieces where the inner edge cuts it, the whole outer span where it misses); and
// recording into it.
PlanView View(const RowPlan& plan);
const RowPlan& PlanSpans(const Span* spans, const bool* hits, int clipX0, int clipX1);
const RowPlan& PlanOutline(const RowSpans& spans, const Span* lefts, const Span* rights, int clipX0,
                           int clipX1);
void AppendPlan(const RowPlan& plan, std::uint32_t color, RowPlan& into);
void RecordRun(RowPlan& into, Run run);
void RecordCoverage(RowPlan& into, int x0, const std::uint8_t* cov, int n, std::uint32_t color);

}  // namespace engine::raster

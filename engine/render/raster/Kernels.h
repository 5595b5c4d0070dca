#pragma once
// The rasterizer's pixel kernels (fills, blends, edge coverage) built for one instruction set, and the
// set this process draws with: the best the CPU has, chosen once, or the baseline when HOUSE_SIMD=sse2.

#include <cstddef>
#include <cstdint>

#include "RowPlan.h"
#include "SubRows.h"

namespace engine::raster {

struct AxisRows;
struct RowInk;
struct RowRange;
class ShapeRows;

// A plan's runs and bytes as the kernels read them.
struct PlanView {
    const Run* runs = nullptr;
    int count = 0;
    const std::uint8_t* edges = nullptr;
    const std::uint32_t* scaled = nullptr;  // a replayed plan's
};

struct Kernels {
    // One row of a shape from its spans: the fill inside its inner edge, then the outline between the
    // inner and outer edges. With `record`, the row's runs are appended there instead of drawn.
    void (*writeRow)(std::uint32_t* row, const RowSpans& spans, const RowInk& ink, RowPlan* record);
    // Rows `rows` of `shape`, `stride` words apart from `first` (row rows.y0), each from its spans: an
    // axis shape's (`axis`, its Axis()) computed by the kernels, any other's asked of `shape`.
    void (*writeRows)(std::uint32_t* first, std::ptrdiff_t stride, const ShapeRows& shape,
                      const AxisRows* axis, RowRange rows, const RowInk& ink);
    // Each edge pixel's colour of a recorded plan scaled by its coverage, into `scaled`.
    void (*scaleEdges)(const PlanView& plan, std::uint32_t* scaled);
    // A recorded plan, each run in its own colour, replayed into `count` rows `stride` words apart (the
    // clip ending at `rowEnd`).
    void (*replayRows)(std::uint32_t* first, std::ptrdiff_t stride, int count, const PlanView& plan,
                       int rowEnd);
    // `src` through a w x h coverage mask.
    void (*blendMask)(std::uint32_t* dst, std::ptrdiff_t dstStride, const std::uint8_t* mask,
                      std::ptrdiff_t maskStride, int w, int h, std::uint32_t src);
    void (*fill)(std::uint32_t* words, std::size_t n, std::uint32_t value);
};

enum class SimdLevel { Sse2, Avx2 };

// Whether this CPU (and this build) can run `level`'s kernels.
bool CpuHas(SimdLevel level);
// `level`'s kernels; the baseline's where this build has none for it.
const Kernels& KernelsFor(SimdLevel level);
// The kernels drawing now.
const Kernels& ActiveKernels();
SimdLevel ActiveSimd();
// Draws with `level` from now on (tests compare both); false, and nothing changed, where the CPU lacks it.
bool UseSimd(SimdLevel level);

namespace sse2 {
extern const Kernels kKernels;
}
namespace avx2 {
extern const Kernels kKernels;
}

}  // namespace engine::raster

#pragma once
// The rasterizer's kernels, written once: each kernel file (Sse2.cpp, Avx2.cpp) includes this header and
// builds the table for its own instruction set. Kernel code has internal linkage throughout, keeps to
// plain data and uses no library templates (what needs a container is asked of RowPlan.cpp), so only the
// table leaves a kernel file and an AVX2 build of a function can never stand in for the baseline's at
// link time; a test checks the objects' symbols.

#include <cstddef>
#include <cstdint>

#include "PixelBlend.h"
#include "ShapeRowWriter.h"
#include "engine/render/raster/Kernels.h"

namespace engine::raster {
namespace {

void ScaleEdges(const PlanView& plan, std::uint32_t* scaled) {
    for (int i = 0; i < plan.count; ++i) {
        const Run& r = plan.runs[i];
        for (int x = 0; r.edge >= 0 && x < r.x1 - r.x0; ++x) {
            scaled[r.edge + x] = ScaleBytes(r.color, plan.edges[r.edge + x]);
        }
    }
}

void ReplayRows(std::uint32_t* first, std::ptrdiff_t stride, int count, const PlanView& plan, int rowEnd) {
    for (int y = 0; y < count; ++y) {
        std::uint32_t* row = first + y * stride;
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
    return {.writeRow = &WriteRow,
            .writeRows = &WriteRows,
            .scaleEdges = &ScaleEdges,
            .replayRows = &ReplayRows,
            .blendMask = &BlendMask,
            .fill = &FillWords};
}

}  // namespace
}  // namespace engine::raster

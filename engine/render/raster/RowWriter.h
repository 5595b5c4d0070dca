#pragma once
// Writes one pixel row of a shape from its spans: the fill inside its inner edge, then the outline
// between the inner and outer edges.

#include <cstdint>

#include "RowPlan.h"
#include "SubRows.h"

namespace engine::raster {

// What a shape's rows are drawn in: the packed premultiplied fill and outline colours (0: not drawn), the
// clip's columns [clipX0, clipX1), and the kernels that draw them.
struct RowInk {
    std::uint32_t fill = 0;
    std::uint32_t line = 0;
    int clipX0 = 0;
    int clipX1 = 0;
    const Kernels* kernels = nullptr;
};

// With `record`, the row's runs are appended there instead of drawn.
void WriteShapeRow(std::uint32_t* row, const RowSpans& spans, const RowInk& ink, RowPlan* record = nullptr);

}  // namespace engine::raster

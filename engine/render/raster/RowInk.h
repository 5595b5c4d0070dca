#pragma once
// What a shape's rows are drawn in, as the kernels that write them take it.

#include <cstdint>

namespace engine::raster {

struct Kernels;

// The packed premultiplied fill and outline colours (0: not drawn), the clip's columns [clipX0, clipX1),
// and the kernels that draw them.
struct RowInk {
    std::uint32_t fill = 0;
    std::uint32_t line = 0;
    int clipX0 = 0;
    int clipX1 = 0;
    const Kernels* kernels = nullptr;
};

}  // namespace engine::raster

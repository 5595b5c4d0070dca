#pragma once
// How the rasterizer samples a pixel row: four sub-rows, each cut by a shape into spans of x. Horizontal
// coverage is exact; vertical coverage counts the sub-rows a pixel's spans lie in.

#include <array>
#include <cstdint>

namespace engine::raster {

constexpr int kSubRows = 4;

struct Span {
    float lo, hi;
};

// Up to two spans per sub-row (a ring cut by its hole).
struct SubRow {
    std::array<Span, 2> spans;
    int count = 0;
};

// A shape's spans in one pixel row, per sub-row: its outer edge, and its inner one (the fill inside an
// outline; the outer one again when there is no outline).
struct RowSpans {
    Span out[kSubRows];
    Span in[kSubRows];
    bool outHit[kSubRows];
    bool inHit[kSubRows];
};

namespace {

// The y of each sub-row of pixel row y (their centres). Internal linkage: kernel code uses it too.
inline void SubRowYs(int y, float* ys) {
    for (int s = 0; s < kSubRows; ++s) {
        ys[s] = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
    }
}

// The sub-rows' hit flags from a mask of one bit per sub-row (a vector compare's), in one store: bit k
// lands in the lowest bit of byte k.
inline void StoreHits(int bits, bool* hits) {
    static_assert(kSubRows == 4 && sizeof(bool) == 1);
    const std::uint32_t bytes = (static_cast<std::uint32_t>(bits) * 0x00204081u) & 0x01010101u;
    __builtin_memcpy(hits, &bytes, sizeof bytes);
}

}  // namespace

}  // namespace engine::raster

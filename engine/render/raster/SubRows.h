#pragma once
// How the rasterizer samples a pixel row: four sub-rows, each cut by a shape into spans of x. Horizontal
// coverage is exact; vertical coverage counts the sub-rows a pixel's spans lie in.

#include <array>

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

}  // namespace

}  // namespace engine::raster

#pragma once
// Asking memory for a shape's part of a row a few rows ahead: rows lie a page or more apart, past what the
// hardware prefetches, so the edges' reads would wait on memory. Internal linkage: the kernel files,
// each built for its own instruction set, include it too.

#include <cstdint>

namespace engine::raster {
namespace {

constexpr int kFetchAhead = 2;

// Columns [from, to) of `row`, a cache line at a time.
inline void FetchRow(const std::uint32_t* row, int from, int to) {
    constexpr int kLine = 64 / sizeof(std::uint32_t);
    for (int x = from & ~(kLine - 1); x < to; x += kLine) __builtin_prefetch(row + x, 1);
}

}  // namespace
}  // namespace engine::raster

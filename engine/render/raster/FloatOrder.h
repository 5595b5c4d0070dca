#pragma once
// std::min and std::max as they order their operands (NaN included), with internal linkage so that the
// kernel files, each built for its own instruction set, can use them without sharing a library template.

namespace engine::raster {
namespace {

inline float Smaller(float a, float b) {
    return b < a ? b : a;
}
inline float Larger(float a, float b) {
    return a < b ? b : a;
}

}  // namespace
}  // namespace engine::raster

#pragma once
// A pixel's coverage (0..1) as the byte it is blended with: the rounding every coverage path shares.

#include <algorithm>
#include <cstdint>

namespace engine::raster {

// std::clamp(v, 0, 1) for every non-NaN v, as maxss/minss.
inline float Unit(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

inline std::uint32_t CoverageByte(float c) {
    return static_cast<std::uint32_t>(Unit(c) * 255.0f + 0.5f);
}

}  // namespace engine::raster

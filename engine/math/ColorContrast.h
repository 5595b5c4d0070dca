#pragma once
// How well one colour reads on another: relative luminance and the contrast ratio of two opaque colours
// (1 to 21, the usual measure for text on a background).
#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

namespace engine {

inline float Luminance(Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

inline float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace engine

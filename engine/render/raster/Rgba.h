#pragma once
// A straight (not premultiplied) colour as the drawing calls take it; values stay unclamped until
// rasterised, so an alpha above 1 passes through arithmetic untouched.

#include <cstdint>

namespace engine {

struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// One premultiplied 8-bit pixel, in memory order R, G, B, A.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Clamps each channel to 0..1 and premultiplies: the one place where colours are clamped.
Pixel Premultiply(const Rgba& c);
// The straight colour of a premultiplied pixel (transparent black for alpha 0).
Rgba Unpremultiply(const Pixel& p);

}  // namespace engine

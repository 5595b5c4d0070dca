/*
 * Converts between straight float colours and premultiplied bytes, and stores pixels as packed
 * words. Single-pixel access is bounds-checked, while Fill hands the whole buffer to the active
 * kernels.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

#include "Kernels.h"

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    if (!(v > 0.0f))
        return 0;  // also NaN
    if (v >= 1.0f)
        return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Pixel Premultiply(const Rgba& c) {
    // NaN is replaced first because clamp would let it through.
    float a = std::clamp(std::isnan(c.a) ? 0.0f : c.a, 0.0f, 1.0f);
    // Multiplied before the one rounding to bytes: red 1 at alpha 0.5 gives 127.5, stored as 128.
    auto ch = [a](float v) { return ToByte(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * a); };
    return Pixel{ch(c.r), ch(c.g), ch(c.b), ToByte(a)};
}

Rgba Unpremultiply(const Pixel& p) {
    if (p.a == 0)
        return Rgba{0, 0, 0, 0};
    float a = p.a / 255.0f;
    // Capped because a channel byte may exceed alpha: 200 over 100 would give 2.
    auto ch = [a](std::uint8_t v) { return std::min(1.0f, v / 255.0f / a); };
    return Rgba{ch(p.r), ch(p.g), ch(p.b), a};
}

std::uint32_t PackPixel(Pixel p) {
    return std::uint32_t{p.r} | std::uint32_t{p.g} << 8 | std::uint32_t{p.b} << 16 | std::uint32_t{p.a} << 24;
}

Pixel UnpackPixel(std::uint32_t w) {
    return Pixel{static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
                 static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
}

// Negative sizes become 0. The words are sized from the clamped members, which are declared, and
// so initialized, before them.
Image::Image(int width, int height, Pixel fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      words_(static_cast<std::size_t>(width_) * height_, PackPixel(fill)) {}

Pixel Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    return UnpackPixel(Row(y)[x]);
}

void Image::Set(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    Row(y)[x] = PackPixel(p);
}

void Image::Fill(Pixel p) {
    raster::ActiveKernels().fill(words_.data(), words_.size(), PackPixel(p));
}

}  // namespace engine

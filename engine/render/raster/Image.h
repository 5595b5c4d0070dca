#pragma once
// An RGBA image in premultiplied 8-bit pixels, row 0 at the top: what cameras render into and PNG files hold.

#include <cstdint>
#include <vector>

#include "Rgba.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Pixels packed as little-endian words (R in the low byte), one row after another.
    std::uint32_t* Row(int y) { return words_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return words_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<std::uint32_t>& Words() const { return words_; }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel p);
    // The straight colour at (x, y).
    Rgba ColorAt(int x, int y) const { return Unpremultiply(At(x, y)); }
    void Fill(Pixel p);

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> words_;
};

std::uint32_t PackPixel(Pixel p);
Pixel UnpackPixel(std::uint32_t w);

}  // namespace engine

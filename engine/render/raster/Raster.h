#pragma once
// The software rasterizer: anti-aliased shapes and alpha masks blended as premultiplied span fills
// into an Image, inside a clip rectangle.

#include <cstdint>

#include "Affine2D.h"
#include "Image.h"
#include "Shape.h"

namespace engine {

class Raster {
public:
    explicit Raster(Image& target);

    Image& Target() { return *target_; }
    int Width() const { return target_->Width(); }
    int Height() const { return target_->Height(); }

    // Drawing is limited to the clip (always inside the image).
    void SetClip(PixelRect clip);
    void ResetClip();
    PixelRect Clip() const;

    // Replaces every pixel (ignores the clip).
    void Clear(Rgba color);

    // The shape filling `box` (in its own space) mapped to pixels by `toPixels`, the outline drawn inside
    // the box. Style lengths are in the box's space. `crop`, in the same space, cuts the shape (tiles).
    void DrawShape(const ShapeStyle& style, PixelRect box, Rgba fill, const Affine2D& toPixels = {},
                   const PixelRect* crop = nullptr);
    void FillRect(PixelRect rect, Rgba color) { DrawShape({}, rect, color); }

    // Blends `color` through an 8-bit coverage mask whose top-left pixel lands on (x, y).
    void BlendMask(int x, int y, int w, int h, const std::uint8_t* mask, int stride, Rgba color);

private:
    Image* target_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
};

}  // namespace engine

/*
 * Draws shapes and coverage masks into an image that the caller owns. The clip is kept as whole
 * pixels in half-open ranges, and each drawing call cuts its work to it before touching a row. A
 * shape is turned into rows, its colours are packed into an ink, and the active kernels write the
 * rows. Rows inside the shape's band are planned once and replayed, the others are computed one by
 * one.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

#include "Kernels.h"
#include "RowInk.h"
#include "RowPlan.h"
#include "ShapeRows.h"

namespace engine {

namespace {

// Draws the shape's rows: each from its spans, except that the rows of its band, all alike, are planned
// once and replayed.
void DrawRows(Image& image, const raster::ShapeRows& shape, raster::RowRange rows,
              const raster::RowInk& ink) {
    const raster::Kernels& kernels = *ink.kernels;
    auto write = [&](int from, int to) {
        if (from < to)
            kernels.writeRows(image.Row(from), image.Width(), shape, shape.Axis(), {from, to}, ink);
    };
    // The band is cut to the rows asked for. With rows 10 to 50 and a band of 20 to 40, rows 10 to
    // 20 are written, 20 to 40 replayed and 40 to 50 written.
    const int bandFrom = std::max(rows.y0, shape.Band().y0), bandTo = std::min(rows.y1, shape.Band().y1);
    if (bandFrom >= bandTo) {
        write(rows.y0, rows.y1);
        return;
    }
    write(rows.y0, bandFrom);
    // Kept per thread so that its vectors hold on to their memory between shapes; it must be
    // cleared before each recording.
    thread_local raster::RowPlan bandPlan;
    bandPlan.clear();
    raster::RowSpans spans{};
    shape.At(bandFrom, spans);
    kernels.writeRow(image.Row(bandFrom), spans, ink, &bandPlan);
    // Has to follow the recording and precede the replay: it sizes the scaled colours to the edges
    // recorded so far.
    raster::ScaleEdges(kernels, bandPlan);
    kernels.replayRows(image.Row(bandFrom), image.Width(), bandTo - bandFrom, raster::View(bandPlan),
                       ink.clipX1);
    write(bandTo, rows.y1);
}

}  // namespace

// Only a pointer is kept, so the image must outlive the raster.
Raster::Raster(Image& target) : target_(&target) {
    ResetClip();
}

// Rounds outwards, so a pixel the clip only partly covers can still be drawn: x 2.3 and w 4.4 end
// at 6.7 and give columns 2 to 7, the 7 excluded.
void Raster::SetClip(PixelRect clip) {
    auto fl = [](float v, int hi) {
        // Clamps while still a float, since converting an out-of-range float to int is undefined.
        return static_cast<int>(std::clamp(std::floor(v), 0.0f, static_cast<float>(hi)));
    };
    // Written as negated comparisons so that a NaN size also gives an empty clip.
    if (!(clip.w > 0.0f) || !(clip.h > 0.0f)) {
        clipX0_ = clipY0_ = clipX1_ = clipY1_ = 0;
        return;
    }
    clipX0_ = std::max(0, fl(clip.x, Width()));
    clipY0_ = std::max(0, fl(clip.y, Height()));
    clipX1_ = std::max(clipX0_, fl(std::ceil(clip.Right()), Width()));
    clipY1_ = std::max(clipY0_, fl(std::ceil(clip.Bottom()), Height()));
}

void Raster::ResetClip() {
    clipX0_ = clipY0_ = 0;
    clipX1_ = Width();
    clipY1_ = Height();
}

PixelRect Raster::Clip() const {
    return {static_cast<float>(clipX0_), static_cast<float>(clipY0_), static_cast<float>(clipX1_ - clipX0_),
            static_cast<float>(clipY1_ - clipY0_)};
}

void Raster::Clear(Rgba color) {
    target_->Fill(Premultiply(color));
}

void Raster::DrawShape(const ShapeStyle& style, PixelRect box, Rgba fill, const Affine2D& toPixels,
                       const PixelRect* crop) {
    if (clipX1_ <= clipX0_ || clipY1_ <= clipY0_)
        return;
    const std::optional<raster::ShapeRows> shape = raster::ShapeRows::Of(style, box, toPixels, crop);
    if (!shape)
        return;
    raster::RowInk ink{.fill = PackPixel(Premultiply(fill)),
                       .line = style.outlineWidth > 0.0f ? PackPixel(Premultiply(style.outlineColor)) : 0u,
                       .clipX0 = clipX0_,
                       .clipX1 = clipX1_,
                       .kernels = &raster::ActiveKernels()};
    // Alpha sits in the top byte. A colour that would not show becomes 0, which the kernels take
    // as not drawn.
    if ((ink.fill >> 24) == 0 || !shape->HasInside())
        ink.fill = 0;
    if ((ink.line >> 24) == 0)
        ink.line = 0;
    if (ink.fill == 0 && ink.line == 0)
        return;
    // Bounds that only touch the clip count as outside. The negated form also turns away NaN
    // bounds before they are converted to int below.
    if (!(shape->maxX() > static_cast<float>(clipX0_)) || !(shape->minX() < static_cast<float>(clipX1_)) ||
        !(shape->maxY() > static_cast<float>(clipY0_)) || !(shape->minY() < static_cast<float>(clipY1_))) {
        return;
    }
    // Takes in partly covered rows at both ends: minY 3.2 and maxY 7.5 give rows 3 to 8, the 8
    // excluded.
    const raster::RowRange rows{std::max(clipY0_, static_cast<int>(std::floor(shape->minY()))),
                                std::min(clipY1_, static_cast<int>(std::ceil(shape->maxY())))};
    DrawRows(*target_, *shape, rows, ink);
}

void Raster::BlendMask(int x, int y, int w, int h, const std::uint8_t* mask, int stride, Rgba color) {
    const std::uint32_t src = PackPixel(Premultiply(color));
    if (src >> 24 == 0 || mask == nullptr)
        return;
    const int cx0 = std::max(clipX0_, x), cx1 = std::min(clipX1_, x + w);
    const int cy0 = std::max(clipY0_, y), cy1 = std::min(clipY1_, y + h);
    if (cx0 >= cx1 || cy0 >= cy1) {
        return;
    }
    // Skips the part of the mask that the clip cut off: with y at -3 and the clip starting at 0,
    // the first three mask rows are passed over. The wider type keeps the product from overflowing
    // an int.
    const std::uint8_t* m = mask + static_cast<std::ptrdiff_t>(cy0 - y) * stride + (cx0 - x);
    raster::ActiveKernels().blendMask(target_->Row(cy0) + cx0, Width(), m, stride, cx1 - cx0, cy1 - cy0, src);
}

}  // namespace engine

/*
 * Prepares a shape once, then cuts any pixel row of it into sub-row spans. Of does the one-time
 * work and picks a path: with no cross terms in the map it fills axisRows_ in pixel space,
 * otherwise it keeps the inverse map and the row step for TurnedAt. At follows that choice through
 * axis_ and changes no member, so rows can be read in any order.
 */
#include "ShapeRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::raster {

std::optional<ShapeRows> ShapeRows::Of(const ShapeStyle& style, PixelRect box, const Affine2D& toPixels,
                                       const PixelRect* crop) {
    // The negated comparisons also turn away NaN sizes, which a plain `<= 0` test would let
    // through.
    if (!(box.w > 0.0f) || !(box.h > 0.0f))
        return std::nullopt;
    const float det = toPixels.Determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f)
        return std::nullopt;
    ShapeRows rows;
    rows.outlined_ = style.outlineWidth > 0.0f;
    rows.cropped_ = crop != nullptr;
    rows.outer_ = {style.kind, box.x, box.y, box.Right(), box.Bottom(), style.cornerRadius};
    rows.inner_ = rows.outlined_ ? rows.outer_.Inset(style.outlineWidth) : rows.outer_;

    // Pixel bounds of the cropped box's corners.
    PixelRect b = box;
    if (crop != nullptr) {
        const float x0 = std::max(box.x, crop->x), y0 = std::max(box.y, crop->y);
        const float x1 = std::min(box.Right(), crop->Right()), y1 = std::min(box.Bottom(), crop->Bottom());
        if (!(x1 > x0) || !(y1 > y0))
            return std::nullopt;
        b = {x0, y0, x1 - x0, y1 - y0};
        // Only this box is cut; outer_ keeps the whole one, so rounded corners and the outline
        // stay where they are without a crop.
        rows.crop_ = {ShapeKind::Rectangle, b.x, b.y, b.Right(), b.Bottom(), 0.0f};
    }
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (Point2 p :
         {Point2{b.x, b.y}, Point2{b.Right(), b.y}, Point2{b.x, b.Bottom()}, Point2{b.Right(), b.Bottom()}}) {
        const Point2 q = toPixels.Apply(p);
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    rows.minX_ = minX, rows.maxX_ = maxX, rows.minY_ = minY, rows.maxY_ = maxY;

    // An exact test: a quarter turn has nonzero b and c, so it takes the inverse path though its
    // edges stay upright.
    rows.axis_ = toPixels.b == 0.0f && toPixels.c == 0.0f;
    if (!rows.axis_) {
        // Along a pixel row the shape-space point moves by the inverse map's x column per pixel.
        rows.inverse_ = toPixels.Inverse();
        rows.dir_ = Dir(rows.inverse_.a, rows.inverse_.b);
        return rows;
    }
    // A mirroring map swaps the mapped corners, hence the min and max below. Uneven scales make
    // round corners elliptical: radius 10 at scales 2 and 3 is passed on as 20 and 30.
    const Point2 p0 = toPixels.Apply({box.x, box.y}), p1 = toPixels.Apply({box.Right(), box.Bottom()});
    const float sx = std::fabs(toPixels.a), sy = std::fabs(toPixels.d);
    AxisRows& axis = rows.axisRows_;
    axis.outer =
        AxisGeometry::Of(style.kind, std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x),
                         std::max(p0.y, p1.y), style.cornerRadius * sx, style.cornerRadius * sy);
    axis.inner =
        rows.outlined_ ? axis.outer.Inset(style.outlineWidth * sx, style.outlineWidth * sy) : axis.outer;
    axis.outlined = rows.outlined_, axis.cropped = rows.cropped_, axis.inside = axis.inner.Valid();
    axis.minX = minX, axis.maxX = maxX, axis.minY = minY, axis.maxY = maxY;
    // Rows inside the straight band of both the outer and the inner shape, and inside the crop, are alike.
    const AxisGeometry& o = axis.outer;
    const AxisGeometry& i = axis.inner;
    float top = std::max(o.y0 + o.ry, i.y0 + i.ry), bottom = std::min(o.y1 - o.ry, i.y1 - i.ry);
    if (crop != nullptr) {
        top = std::max(top, minY), bottom = std::min(bottom, maxY);
    }
    // Rounding inward keeps only whole rows: straight edges from y 14.3 to 36.7 give [15, 36). An
    // ellipse's top and bottom meet at its centre, so its band holds no row.
    rows.band_ = {static_cast<int>(std::ceil(top)), static_cast<int>(std::floor(bottom))};
    return rows;
}

bool ShapeRows::HasInside() const {
    return axis_ ? axisRows_.inside : inner_.Valid();
}

void ShapeRows::At(int y, RowSpans& out) const {
    if (axis_) {
        AxisRowSpans(axisRows_, y, out);
    } else {
        TurnedAt(y, out);
    }
}

void ShapeRows::TurnedAt(int y, RowSpans& out) const {
    // Each sub-row's line starts where pixel x = 0 maps back to; its ends through the straight edges come
    // from that point directly, and only the corners' circles need a square root.
    float ys[kSubRows], qx[kSubRows], qy[kSubRows];
    SubRowYs(y, ys);
    const Affine2D& inv = inverse_;
    for (int s = 0; s < kSubRows; ++s) {
        // Pixel position (0, ys[s]) mapped back. As dir_ is the step for one pixel, t along this
        // line is already the pixel x.
        qx[s] = inv.c * ys[s] + inv.tx;
        qy[s] = inv.d * ys[s] + inv.ty;
    }
    outer_.ClipLines(qx, qy, dir_, out.out, out.outHit);
    if (outlined_) {
        inner_.ClipLines(qx, qy, dir_, out.in, out.inHit);
    } else {
        // Copied before the crop loop, so that both sets are cut alike.
        std::copy(out.out, out.out + kSubRows, out.in);
        std::copy(out.outHit, out.outHit + kSubRows, out.inHit);
    }
    if (!cropped_)
        return;
    Span cuts[kSubRows];
    bool inCrop[kSubRows];
    crop_.ClipLines(qx, qy, dir_, cuts, inCrop);
    for (int s = 0; s < kSubRows; ++s) {
        if (!inCrop[s]) {
            // Only the flags are cleared; the spans keep their old values and mean nothing without
            // a hit.
            out.outHit[s] = out.inHit[s] = false;
            continue;
        }
        Cut(cuts[s], out.outHit[s], out.out[s]);
        Cut(cuts[s], out.inHit[s], out.in[s]);
    }
}

}  // namespace engine::raster

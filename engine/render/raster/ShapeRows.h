#pragma once
// A styled shape mapped to pixels, read row by row: each pixel row's sub-row spans of its outer and inner
// edges, cut by the crop. A shape that only scales and moves is cut in pixel space, and the rows of its
// straight band are all alike; one that turns or shears is cut along each sub-row's line in its own space.

#include <optional>

#include "Affine2D.h"
#include "AxisRows.h"
#include "Shape.h"
#include "ShapeGeometry.h"
#include "SubRows.h"

namespace engine::raster {

// Pixel rows [y0, y1).
struct RowRange {
    int y0 = 0, y1 = 0;
    bool Has(int y) const { return y >= y0 && y < y1; }
};

class ShapeRows {
public:
    // Nothing when the map is degenerate or the box, cut by the crop, is empty.
    static std::optional<ShapeRows> Of(const ShapeStyle& style, PixelRect box, const Affine2D& toPixels,
                                       const PixelRect* crop);

    // The pixel bounds of the (cropped) box: x in [minX, maxX), y in [minY, maxY).
    float minX() const { return minX_; }
    float maxX() const { return maxX_; }
    float minY() const { return minY_; }
    float maxY() const { return maxY_; }
    // Whether anything is left inside the outline (a thick outline can fill the whole shape).
    bool HasInside() const;
    // Rows whose spans are all the same; empty for a shape that turns or shears.
    RowRange Band() const { return band_; }
    // The spans of pixel row y.
    void At(int y, RowSpans& out) const;
    // A shape that only scales and moves, in pixels (the kernels write its rows themselves); null for any
    // other.
    const AxisRows* Axis() const { return axis_ ? &axisRows_ : nullptr; }

private:
    ShapeRows() = default;
    void TurnedAt(int y, RowSpans& out) const;

    bool axis_ = false;
    bool outlined_ = false;
    bool cropped_ = false;
    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    RowRange band_;
    AxisRows axisRows_{};
    // Any other, in its own space: the inverse map, and the step along a pixel row there.
    Geometry outer_{}, inner_{};
    Geometry crop_{};  // the box cut by the crop, when there is one
    Affine2D inverse_{};
    Dir dir_{0.0f, 0.0f};
};

}  // namespace engine::raster

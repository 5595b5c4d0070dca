#pragma once
// The authored shapes that sprites are made of, and how one is styled when drawn.

#include "Rgba.h"

namespace engine {

enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse };

// Lengths are in the units of the space the shape is given in (pixels for a rect on screen,
// world units for a sprite); the drawing call maps them.
struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rectangle;
    float cornerRadius = 0.0f;  // rounded rectangles only
    float outlineWidth = 0.0f;  // 0: no outline
    Rgba outlineColor{0, 0, 0, 1};
};

// A rectangle in pixels, top-left origin, y down.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine

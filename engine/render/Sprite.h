#pragma once
// A sprite asset: an authored shape (rectangle, rounded rectangle or ellipse) with a size in world
// units, a pivot, a colour, an optional outline and an optional label.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/raster/Shape.h"

namespace engine {

struct Sprite {
    std::string name;
    Vector2 size{1.0f, 1.0f};   // world units
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the size, from the bottom left
    ShapeKind shape = ShapeKind::Rectangle;
    float cornerRadius = 0.0f;  // world units, rounded rectangles
    Color color{1, 1, 1, 1};
    float outlineWidth = 0.0f;  // world units, 0: none
    Color outlineColor{0, 0, 0, 1};
    std::string label;  // drawn in the middle, unrotated
    Color labelColor{0, 0, 0, 1};
    float labelSize = 0.0f;        // world units, 0: a third of the shorter side
    Color labelPlate{0, 0, 0, 0};  // a rounded plate behind the label's lines, so it reads on any fill
    float pixelsPerUnit = 100.0f;  // the native size in UI pixels

    Vector2 NativePixelSize() const { return {size.x * pixelsPerUnit, size.y * pixelsPerUnit}; }
};

}  // namespace engine

#pragma once
// Plain value types shared by the UI maths (vectors, rectangles, colours in canvas units).
namespace engine::ui {

struct Vec2f {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2f&, const Vec2f&) = default;
};

// Axis-aligned rectangle: lower-left corner and size, y up.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(Vec2f p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    friend bool operator==(const RectF&, const RectF&) = default;
};

struct ColorF {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const ColorF&, const ColorF&) = default;
};

}  // namespace engine::ui

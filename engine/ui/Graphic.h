#pragma once
// Something a canvas draws: a colour, whether pointer hits stop at it, and its rectangle.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/render/raster/Raster.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas;
class RectTransform;
struct UiDrawList;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Multiplies the colour while drawing; a selectable sets it from its state (normal, pressed, disabled).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // Whether a point in canvas units hits it (inside its rectangle).
    virtual bool HitTest(Vector2 canvasPoint) const;
    // Adds its drawing to the list; `alpha` is the product of the canvas groups above it.
    virtual void Draw(UiDrawList& list, float alpha) const = 0;
    // What it asks of a layout on an axis (0 = x, 1 = y); -1: nothing.
    virtual float preferredSize(int axis) const {
        (void)axis;
        return -1.0f;
    }

protected:
    void OnAttached() override;
    // For graphics that draw themselves: queues `paint` over the rectangle with colour x tint x alpha.
    void DrawCustom(UiDrawList& list, float alpha,
                    std::function<void(Raster&, const PixelRect&, const Color&)> paint) const;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui

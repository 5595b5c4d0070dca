/*
 * Maps rectangles from centre-origin, y-up canvas units to top-left, y-down pixels.
 */
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

PixelRect UiDrawList::ToPixels(const Rect& r) const {
    float left = (r.x + canvasSize.x * 0.5f) * scaleFactor;
    // With canvas height 600, yMax 100 and scale 2, the top is (300 - 100) * 2 = 400.
    float top = (canvasSize.y * 0.5f - r.yMax()) * scaleFactor;
    return {left, top, r.width * scaleFactor, r.height * scaleFactor};
}

}  // namespace engine::ui

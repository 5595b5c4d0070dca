/*
 * Checks the safe area against the old size before storing the new one, so a custom area survives
 * resizing unchanged.
 */
#include "engine/core/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    bool full = safeArea == Rect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_));
    width_ = width;
    height_ = height;
    if (full)
        safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

}  // namespace engine

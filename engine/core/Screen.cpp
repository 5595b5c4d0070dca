/*
 * Resizes the screen, keeping a full safe area full and scaling the dpi with the square root of
 * the pixel area.
 */
#include "engine/core/Screen.h"

#include <cmath>

namespace engine {

void Screen::SetSize(int width, int height) {
    bool full = safeArea == Rect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_));
    width_ = width;
    height_ = height;
    if (full)
        safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    if (width > 0 && height > 0) {
        const double area = static_cast<double>(width) * height;
        const double reference = static_cast<double>(kReferenceWidth) * kReferenceHeight;
        // At 540 x 960 the area ratio is 0.25, so dpi is 420 * 0.5 = 210.
        dpi = static_cast<float>(kReferenceDpi * std::sqrt(area / reference));
    }
}

}  // namespace engine

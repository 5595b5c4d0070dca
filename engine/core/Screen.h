#pragma once
// The screen the game runs on: pixel size (1080 x 1920 portrait by default), dots per inch, safe area and
// orientation. Hosts set the size; screen points have their origin at the bottom left, y up.
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    // The phone a window shows: 1080 x 1920 pixels at 420 dpi (411 x 731 density-independent units).
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    static constexpr float kReferenceDpi = 420.0f;

    int width() const { return width_; }
    int height() const { return height_; }
    // Resizes; a safe area that covered the whole screen keeps doing so. The dpi follows the size as
    // the UI canvas scales (the mean of the width and height ratios), so an ad measured in
    // density-independent units keeps its place beside the UI whatever the window's size.
    void SetSize(int width, int height);
    float dpi = kReferenceDpi;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(kReferenceWidth), static_cast<float>(kReferenceHeight)};
    ScreenOrientation orientation = ScreenOrientation::Portrait;

private:
    int width_ = kReferenceWidth;
    int height_ = kReferenceHeight;
};

}  // namespace engine

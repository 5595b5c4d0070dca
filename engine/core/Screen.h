#pragma once
// The screen the game runs on: pixel size (1080 x 1920 portrait by default), dots per inch, safe area and
// orientation. Hosts set the size; screen points have their origin at the bottom left, y up.
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // Resizes; a safe area that covered the whole screen keeps doing so.
    void SetSize(int width, int height);
    float dpi = 420.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScreenOrientation orientation = ScreenOrientation::Portrait;

private:
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace engine

#pragma once
// Fitters size their own rectangle when the layout is rebuilt: to the content's wish (content-size
// fitter) or to an aspect ratio (aspect-ratio fitter).
#include "engine/core/Behaviour.h"

namespace engine::ui {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sizes the rectangle on one axis (0 = x, 1 = y).
    void SetLayout(int axis);
};

class AspectRatioFitter : public Behaviour {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;  // width / height

    void SetLayout();
};

}  // namespace engine::ui

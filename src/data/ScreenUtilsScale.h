#pragma once
// The aspect-ratio classes of the UI screen: which scale step a long-over-short ratio gets, and which of the
// four aspect events announces it.
namespace Base {

enum class ScreenAspect { is43, is169, is189, is219 };

struct ScreenScaleStep {
    float step;
    ScreenAspect aspect;
};

// r is the long side over the short side, in single precision as measured.
ScreenScaleStep ScreenScaleStepFor(float r);

// Greatest common divisor by Euclid's method.
int ScreenFactor(int a, int b);

}  // namespace Base

#include "data/ScreenUtilsScale.h"

namespace Base {

ScreenScaleStep ScreenScaleStepFor(float r) {
    // The first bound is compared in single precision, the others widened to double: a ratio whose float
    // value is 1.44f (1.44000006) lies above 1.44 and one of 1.68f (1.67999995) below 1.68.
    if (r <= 1.0f)
        return {1.22f, ScreenAspect::is43};
    const double d = static_cast<double>(r);
    if (d <= 1.44)
        return {1.12f, ScreenAspect::is43};
    if (d <= 1.68)
        return {1.02f, ScreenAspect::is169};
    if (d <= 1.79)
        return {1.0f, ScreenAspect::is169};
    if (d <= 2.01)
        return {0.96f, ScreenAspect::is189};
    if (d <= 2.07)
        return {0.95f, ScreenAspect::is189};
    return {0.9f, ScreenAspect::is219};
}

int ScreenFactor(int a, int b) {
    while (b != 0) {
        const int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

}  // namespace Base

#pragma once
// Measures the UI screen late in each frame, and when its rectangle changes records its size, position,
// orientation and reduced pixel ratio and announces the aspect's scale step.
#include "data/ScreenUtilsScale.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Base {

class ScreenUtils : public engine::Behaviour {
public:
    enum class ScreenOrientation { Portrait = 0, Landscape = 1 };

    struct UIScreenRect {
        engine::Vector2 size{-1.0f, -1.0f};
        engine::Vector2 position{-1.0f, -1.0f};
        // The pixel size reduced by its greatest common divisor, the larger UI side first.
        engine::Vector2 ratio{-1.0f, -1.0f};
    };

    engine::Ref<engine::ui::RectTransform> uiRectTransform;
    static ScreenOrientation currentOrientation;
    static UIScreenRect uiScreenRect;
    engine::Event<engine::Vector2> onSizeChanged;
    engine::Event<float> is43;
    engine::Event<float> is169;
    engine::Event<float> is189;
    engine::Event<float> is219;
    engine::Rect uiRect;
    float screenRatio = 1.78f;

    // The scale step of the current ratio; raises that aspect's event each time it is read.
    float scaleRatio();
    static int Factor(int a, int b) { return ScreenFactor(a, b); }
    static float DeviceDiagonalSizeInInches();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void UpdateUIScreen();
};

const char* ScreenOrientationName(ScreenUtils::ScreenOrientation orientation);

}  // namespace Base

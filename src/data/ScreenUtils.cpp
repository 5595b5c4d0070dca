/*
 * Watches one UI rectangle and turns each change in it into an orientation, a long-over-short
 * ratio and events. OnCreate finds the rectangle, OnLateUpdate compares it with the last one
 * accepted, and UpdateUIScreen stores the results and raises the events. Orientation and screen
 * rectangle are static, so all instances write the same pair, while the ratio and the events
 * belong to each instance.
 */
#include "data/ScreenUtils.h"

#include <cmath>

#include "analytics/NumberText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace Base {

ScreenUtils::ScreenOrientation ScreenUtils::currentOrientation = ScreenUtils::ScreenOrientation::Portrait;
ScreenUtils::UIScreenRect ScreenUtils::uiScreenRect;

const char* ScreenOrientationName(ScreenUtils::ScreenOrientation orientation) {
    return orientation == ScreenUtils::ScreenOrientation::Landscape ? "Landscape" : "Portrait";
}

// A rectangle assigned beforehand is kept. Otherwise the object's own transform is tried, then the
// children in order; if none has one, the reference stays empty and OnLateUpdate does nothing.
void ScreenUtils::OnCreate() {
    if (uiRectTransform)
        return;
    if (auto* own = dynamic_cast<engine::ui::RectTransform*>(&transform())) {
        uiRectTransform = engine::Ref<engine::ui::RectTransform>(own);
        return;
    }
    for (int i = 0; i < transform().childCount(); ++i) {
        if (auto* r = transform().GetChild(i).GetComponentInChildren<engine::ui::RectTransform>(true)) {
            uiRectTransform = engine::Ref<engine::ui::RectTransform>(r);
            return;
        }
    }
}

float ScreenUtils::scaleRatio() {
    const ScreenScaleStep step = ScreenScaleStepFor(screenRatio);
    // The order must match ScreenAspect, whose value is the index. A ratio of 1.78 gives step 1.0
    // and raises is169.
    engine::Event<float>* events[] = {&is43, &is169, &is189, &is219};
    events[static_cast<int>(step.aspect)]->Raise(step.step);
    return step.step;
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
    const engine::Screen& screen = engine::screen();
    const float w = static_cast<float>(screen.width()) / screen.dpi;
    const float h = static_cast<float>(screen.height()) / screen.dpi;
    const float d = std::sqrt(w * w + h * h);
    engine::Log::Info("Getting device inches: " + ShortestText(d));
    if (d > 6.5f)
        engine::Log::Info("Tablets: " + ShortestText(d));
    return d;
}

void ScreenUtils::OnLateUpdate() {
    if (!uiRectTransform)
        return;
    const engine::Rect now = uiRectTransform->rect();
    // Lengths are squared, so the limit is a shift of about 0.00001. Smaller shifts are not
    // stored, so slow drift adds up until it passes the limit.
    const bool sameSize = (now.size() - uiRect.size()).sqrMagnitude() < 1e-10f;
    const bool samePosition = (now.position() - uiRect.position()).sqrMagnitude() < 1e-10f;
    if (sameSize && samePosition)
        return;
    // Stored even when the area is empty, so the same empty rectangle is not handled again; the
    // check below keeps zero sides out of the ratio division.
    uiRect = now;
    if (uiRect.width > 0.0f && uiRect.height > 0.0f) {
        DeviceDiagonalSizeInInches();
        UpdateUIScreen();
    }
}

void ScreenUtils::UpdateUIScreen() {
    uiScreenRect.size = uiRect.size();
    uiScreenRect.position = uiRect.position();
    const engine::Screen& screen = engine::screen();
    const int g = Factor(screen.width(), screen.height());
    // 1920 by 1080 pixels share the divisor 120 and give 16 and 9. The divisor is zero only when
    // both sizes are zero.
    const float w = static_cast<float>(g != 0 ? screen.width() / g : screen.width());
    const float h = static_cast<float>(g != 0 ? screen.height() / g : screen.height());
    const engine::Vector2 size = uiScreenRect.size;
    // The UI rectangle decides the orientation, not the pixel size; a square counts as portrait
    // with ratio 1.
    if (size.x > size.y) {
        currentOrientation = ScreenOrientation::Landscape;
        screenRatio = size.x / size.y;
        uiScreenRect.ratio = {w, h};
    } else {
        currentOrientation = ScreenOrientation::Portrait;
        screenRatio = size.y / size.x;
        uiScreenRect.ratio = {h, w};
    }
    // Raised after the fields are stored, so listeners already read the new orientation and ratio.
    onSizeChanged.Raise(size);
    const float step = scaleRatio();
    engine::Log::Info(std::string("Screen ") + ScreenOrientationName(currentOrientation) + " scaleRatio " +
                      ShortestText(step));
}

}  // namespace Base

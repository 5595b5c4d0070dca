// The banner's placeholder in the UI: sized from the screen's short side, it tells the settings how much
// room the banner takes (customSafeBannerArea).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class AspectRatioFitter;
class RectTransform;
}  // namespace engine::ui

namespace Base::Ads {

class AdsBannerObj : public engine::Behaviour {
public:
    engine::Ref<engine::ui::AspectRatioFitter> aspectRatioFitter;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::RectTransform> parent;
    float defaultScreenWidth = 480.0f;
    float defaultAspectRatio = 6.8f;
    float aspectRatio = 6.8f;
    engine::Vector2 parentSizeDelta{0.0f, 0.0f};
    bool isDebug = false;

    void CheckRatio();
    void SetActive(bool active);

protected:
    void OnCreate() override;
    void OnLateUpdate() override { CheckRatio(); }
};

}  // namespace Base::Ads

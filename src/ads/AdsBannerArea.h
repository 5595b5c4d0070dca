// A UI rectangle that makes room for the banner: its anchors move in from the banner's edge by the share
// of the screen the banner takes, and go back when there is no banner.
#pragma once

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

namespace Base::Ads {

class AdsBannerArea : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Vector2 anchorMin{0.0f, 0.0f};
    engine::Vector2 anchorMax{0.0f, 0.0f};

    // `newAnchor` is the banner's share of the parent's height.
    void SetArea(float newAnchor, BannerPos bannerPos);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Base::Ads

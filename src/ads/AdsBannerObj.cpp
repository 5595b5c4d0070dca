/*
 * Fits the banner's placeholder to its parent. CheckRatio runs on each late update, compares the
 * parent's size with the one last handled and, on a change, resizes the placeholder and writes the
 * banner's height to AdsSettings. parentSizeDelta holds that last size, so an unchanged screen
 * costs little more than a comparison.
 */
#include "ads/AdsBannerObj.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {

void AdsBannerObj::OnCreate() {
    rectTransform = sceneObject().GetComponent<engine::ui::RectTransform>();
    if (!aspectRatioFitter)
        aspectRatioFitter = sceneObject().GetComponent<engine::ui::AspectRatioFitter>();
}

void AdsBannerObj::SetActive(bool active) {
    sceneObject().SetActive(active);
}

void AdsBannerObj::CheckRatio() {
    if (!parent && aspectRatioFitter && rectTransform) {
        if (engine::ui::RectTransform* up = rectTransform->parentRect())
            parent = up;
    }
    if (!parent || !rectTransform)
        return;
    const engine::Vector2 size = parent->rect().size();
    const engine::Vector2 d = size - parentSizeDelta;
    // Compares the squared length, so rounding noise does not count as a change.
    if (d.x * d.x + d.y * d.y < 9.9999994e-11f)
        return;
    parentSizeDelta = size;
    // For a parent of 1080 x 1920 the short side is 1080: aspectRatio becomes 2.25, the height
    // about 158.8 and customSafeBannerArea 158.
    const float shortSide = size.x < size.y ? size.x : size.y;
    aspectRatio = shortSide / defaultScreenWidth;
    rectTransform->SetSizeDelta({shortSide, shortSide / defaultAspectRatio});
    auto settings = AdsSettings::Instance();
    if (!settings)
        return;
    settings->customSafeBannerArea = static_cast<std::int32_t>(shortSide / defaultAspectRatio);
    if (isDebug)
        engine::Log::Info("customSafeBannerArea Changed: " + std::to_string(settings->customSafeBannerArea) +
                          " aspectRatio: " + engine::text::Format(aspectRatio, "#0.000"));
}

}  // namespace Base::Ads

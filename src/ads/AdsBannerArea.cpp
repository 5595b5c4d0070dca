/*
 * Keeps registered UI areas clear of the banner. OnCreate records the starting anchors and adds
 * the object to AdsManager's list, OnEnable starts the manager's refresh of the areas, and SetArea
 * applies a share to the recorded anchors. OnDestroy takes the object off the list.
 */
#include "ads/AdsBannerArea.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {

void AdsBannerArea::OnCreate() {
    if (!rectTransform)
        rectTransform = sceneObject().GetComponent<engine::ui::RectTransform>();
    if (rectTransform) {
        anchorMin = rectTransform->anchorMin();
        anchorMax = rectTransform->anchorMax();
    }
    AdsManager::AdsBannerAreaList.emplace_back(this);
}

void AdsBannerArea::OnEnable() {
    if (AdsManager::HasInstance())
        AdsManager::Instance()->StartRoutine(AdsManager::UpdateBannerArea());
}

void AdsBannerArea::OnDestroy() {
    // Also drops handles that have gone empty.
    std::erase_if(AdsManager::AdsBannerAreaList,
                  [this](const engine::Ref<AdsBannerArea>& a) { return !a || a.get() == this; });
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    if (AdsManager::SettingsAds()->useBanner == AdMediation::NONE)
        return;
    if (!rectTransform)
        rectTransform = sceneObject().GetComponent<engine::ui::RectTransform>();
    if (!rectTransform) {
        engine::Log::Error(sceneObject().name() + " AdsBannerArea rectTransform NULL");
        return;
    }
    // Works from the recorded anchors, not the current ones, so repeated calls do not add up: a
    // bottom anchor of 0 with a share of 0.1 gives 0.1 each time.
    switch (bannerPos) {
        case BannerPos::BottomCenter:
            rectTransform->SetAnchorMin({anchorMin.x, anchorMin.y + newAnchor});
            break;
        case BannerPos::TopCenter:
            rectTransform->SetAnchorMax({anchorMax.x, anchorMax.y - newAnchor});
            break;
        default:
            rectTransform->SetAnchors(anchorMin, anchorMax);
            break;
    }
}

}  // namespace Base::Ads

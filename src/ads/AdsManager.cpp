#include "ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace Base::Ads {

void AdsManager::ShowInterstitial(AdResultCallback onSuccess, std::string placementName, std::string itemName,
                                  bool forceToShow) {
    (void)placementName;
    (void)itemName;
    (void)forceToShow;
    // No mediator object in this build: the request fails the way a missing "AdsManager" template does.
    engine::Log::Error(
        "[AdsManager] Exception: AdsManager object not found. Please add the AdsManager object template from "
        "the base library's resources to the scene");
    if (onSuccess) onSuccess(AdEvent::ShowFailed, AdType::Inter);
}

}  // namespace Base::Ads

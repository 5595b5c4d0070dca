// The mediator's banner and medium-rectangle operations, routed to the network the settings choose, the
// banner areas that make room for the banner, and the app-open ad shown when the player comes back.
#include "Base/UIAnimManager.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsBannerArea.h"
#include "ads/AdsBannerObj.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/AdsToast.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "data/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {

namespace {
// An eighth of a second: both the first delay of UpdateBannerArea and the interval at which it
// polls for a height.
constexpr float kAreaStep = 0.125f;
constexpr const char* kNotFound = "[AdsManager] AdsManager object not found";

// Given to the app-open ad as its callback. The listed events end the attempt and take the loading
// notice down; others, such as Show, leave it up.
void HideLoadingOnEnd(AdEvent event, AdType) {
    switch (event) {
        case AdEvent::LoadNoInternet:
        case AdEvent::LoadTimeOut:
        case AdEvent::ShowFailed:
        case AdEvent::Close:
        case AdEvent::ShowNoInternet:
        case AdEvent::ShowNotAvailable:
            AdsToast::HideLoading();
            break;
        default:
            break;
    }
}
}  // namespace

// Dereferences the service without a check, so callers test instance first. Networks without a
// case, NONE among them, give null, and the callers then do nothing.
IAdsBase* AdsManager::BannerNetwork() {
    switch (SettingsAds()->useBanner) {
        case AdMediation::IRON:
            return &*instance->iron;
        case AdMediation::MAX:
            return &*instance->max;
        case AdMediation::ADMOB:
            return &*instance->admob;
        default:
            return nullptr;
    }
}

void AdsManager::InitBanner() {
    if (!instance) {
        engine::Log::Error(kNotFound);
        return;
    }
    if (IAdsBase* network = BannerNetwork())
        network->BannerInit();
}

void AdsManager::DestroyBanner() {
    if (!instance)
        return;
    if (IAdsBase* network = BannerNetwork())
        network->BannerDestroy();
}

void AdsManager::ShowBanner() {
    // Tested before the service is looked for, so a player without ads does not cause it to be
    // made.
    if (IsNotShowAds())
        return;
    if (!instance) {
        // Makes the service and ends there: the request flag below is not set by this call.
        CheckInstance();
        return;
    }
    // Recorded before routing, so the request stands even when the settings name no banner
    // network.
    IsShowBannerRequest = true;
    if (IAdsBase* network = BannerNetwork())
        network->BannerShow();
}

void AdsManager::HideBanner() {
    if (!instance) {
        CheckInstance();
        return;
    }
    IsShowBannerRequest = false;
    if (IAdsBase* network = BannerNetwork())
        network->BannerHide();
}

void AdsManager::BannerPosition(BannerPos pos) {
    if (!instance)
        return;
    if (SettingsAds()->useBanner == AdMediation::IRON) {
        // ironSource moves its banner by destroying and starting it again.
        instance->StartRoutine(instance->iron->BannerPositionRoutine(pos));
    } else if (IAdsBase* network = BannerNetwork()) {
        network->BannerPosition(pos);
    }
}

void AdsManager::ShowMRec(BannerPos position, std::pair<int, int> offsetPosition, bool hideSmallBanner) {
    if (IsNotShowAds())
        return;
    if (!instance) {
        CheckInstance();
        return;
    }
    // HideBanner also clears IsShowBannerRequest, so the small banner no longer counts as
    // requested while the rectangle is up.
    if (hideSmallBanner)
        HideBanner();
    IsShowBannerRectangleRequest = true;
    // Every setting other than MAX goes to AdMob, including NONE and IRON.
    if (SettingsAds()->useMRec == AdMediation::MAX) {
        instance->max->MRecShow(position, offsetPosition);
    } else {
        instance->admob->MRecShow(position, offsetPosition, true, "default", "default");
    }
}

void AdsManager::HideMRec() {
    if (!instance) {
        CheckInstance();
        return;
    }
    // Runs whether or not ShowMRec hid the small banner; ShowBanner itself still refuses when ads
    // are not to be shown.
    ShowBanner();
    instance->SetHideMRec();
}

void AdsManager::SetHideMRec() {
    IsShowBannerRectangleRequest = false;
    if (SettingsAds()->useMRec != AdMediation::MAX)
        admob->MRecHide();
}

engine::Routine AdsManager::UpdateBannerArea() {
    if (!instance || SettingsAds()->useBanner == AdMediation::NONE)
        co_return;
    co_await engine::Seconds{kAreaStep};
    // Read once after the delay and used to the end, so placeholders, areas and the final destroy
    // agree even if the player's state changes during the polling below.
    const bool noAds = IsNotShowAds();
    for (AdsBannerObj* placeholder : engine::FindObjectsOfType<AdsBannerObj>(true))
        placeholder->SetActive(!noAds);
    // The service is tested again because it may have gone during the wait. The parent is looked
    // up in order: the root rectangle, the UIAnimManager object, then an object named "UIManager".
    // The result is kept, so later runs skip the search while it lives. If nothing is found, the
    // areas are left as they are.
    if (instance && !instance->parentTransform) {
        if (UIAnimManager::RootRectTransform) {
            instance->parentTransform = UIAnimManager::RootRectTransform;
        } else if (UIAnimManager::instance) {
            instance->parentTransform =
                UIAnimManager::instance->sceneObject().GetComponent<engine::ui::RectTransform>();
        } else if (engine::SceneObject* manager = engine::SceneObject::Find("UIManager")) {
            instance->parentTransform = manager->GetComponent<engine::ui::RectTransform>();
        }
    }
    if (instance && instance->parentTransform) {
        float height = instance->parentTransform->rect().height;
        // A height of 0 would make the division below meaningless, so the routine polls until the
        // rectangle has a height.
        while (height == 0.0f) {
            co_await engine::Seconds{kAreaStep};
            // Either object can disappear while the routine is suspended; both are checked before
            // the height is read again.
            if (!instance || !instance->parentTransform)
                co_return;
            height = instance->parentTransform->rect().height;
        }
        // The banner's room as a fraction of the parent's height: 240 on a height of 1920 gives
        // 0.125.
        const float share = static_cast<float>(SettingsAds()->customSafeBannerArea) / height;
        // None tells the areas that there is no banner to make room for.
        const BannerPos pos = noAds ? BannerPos::None : SettingsAds()->bannerPosition;
        for (const engine::Ref<AdsBannerArea>& area : AdsBannerAreaList)
            if (area)
                area->SetArea(share, pos);
    }
    if (noAds)
        DestroyBanner();
}

// --- App-open ----------------------------------------------------------------------------------------

void AdsManager::OnPause(bool paused) {
    Log(std::string("OnApplicationPause ") + (paused ? "True" : "False"));
    // Only a return to the game counts, after initialisation, and only on the live service, so a
    // second AdsManager object does not start an ad of its own.
    if (!paused && IsInit && instance.get() == this)
        StartRoutine("ShowAdOpen", ShowAdOpen());
}

engine::Routine AdsManager::ShowAdOpen() {
    co_await engine::EndOfFrame{};
    const std::string placement = "app_open";
    // Leaves before anything is hidden, so the banner and the rectangle stay untouched when no ad
    // is due.
    if (!IsTimeToShowAdOpen())
        co_return;
    const float wait = GameConfig()->timeToWaitOpenAd();
    Log("[AdsManager] ShowAdOpen timeToWaitOpenAd: " + engine::text::ToString(3.0f * wait));
    // A configured wait of 0 or less skips the ad, but the clean-up at the end still runs.
    if (IsTimeToShowAdOpen() && wait > 0.0f) {
        HideBanner();
        // Used instead of HideMRec, which would bring back the banner hidden on the line above.
        SetHideMRec();
        // The notice is given three times the configured wait: 5 becomes 15.
        AdsToast::ShowLoading("Loading... please wait!", 3.0f * wait);
        co_await admob->ShowAppOpen(AdResultCallback(&HideLoadingOnEnd), placement, "default");
        co_await engine::EndOfFrame{};
    }
    Log("[AdsManager] DEFAULT ShowAdOpen adUseOpenBackup: " +
        engine::text::ToString(GameConfig()->adUseOpenBackup) + " InterIsReady: False");
    IsTimeToShowAdOpen();
    co_await engine::EndOfFrame{};
    // Reached with or without an ad, so the notice does not depend on the callback alone to be
    // taken down.
    AdsToast::HideLoading();
    // Undoes the HideBanner above and sets the request flag again, unless ads are not to be shown.
    ShowBanner();
}

}  // namespace Base::Ads

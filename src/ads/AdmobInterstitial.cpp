/*
 * Loads one interstitial, shows it after a delay and turns the SDK's events into status changes
 * and answers to the caller. LoadAd starts the request and then polls `_status` each frame;
 * OnLoaded ends that wait by changing the status from outside the routine. ShowAd hooks the ad's
 * events before it asks for the show, and the later outcome arrives through those handlers. Both
 * routines share `onResult_`, so a new load or an accepted show replaces the callback stored
 * before.
 */
#include "ads/AdmobInterstitial.h"

#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/BindWith.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Base::Ads {

using engine::text::Format;

bool AdmobInterstitial::isCanShowAd() const {
    return ad && ad->CanShowAd();
}

void AdmobInterstitial::SetStatus(AdEvent value) {
    // A repeated value is dropped here, so the log and the mediator see changes and not repeats.
    if (value == _status)
        return;
    _status = value;
    AdsManager::Log(ToString(adType) + " " + ToString(value));
    AdsManager::SetStatus(adType, value, placementName, itemName, adMediation, adUnitId);
}

void AdmobInterstitial::Answer(AdEvent event, bool clear) {
    CallStored(onResult_, clear, event, adType);
}

// Wall-clock time, used for log text; the time-out itself counts `loadElapsed_`, which adds up
// frame deltas, so the two can differ.
double AdmobInterstitial::SecondsSinceRequest() const {
    return (engine::clock().UtcNow().UnixSeconds() - requestedAt_.UnixSeconds());
}

engine::Routine AdmobInterstitial::LoadAd(AdResultCallback result, std::string unitId, std::string placement,
                                          std::string item, float timeOut) {
    AdsManager::Log("InterstitialAd Init");
    // An empty argument keeps the value from an earlier call; the same holds for placement and
    // item.
    if (!unitId.empty())
        adUnitId = unitId;
    if (!placement.empty())
        placementName = placement;
    if (!item.empty())
        itemName = item;
    onResult_ = std::move(result);
    const bool useTest = AdsManager::SettingsAds()->useAdmobTestAdUnitId;
    // The chosen unit stays local: with the test switch on, the SDK gets the test unit while
    // `adUnitId` still carries the caller's unit into the reports.
    std::string unit =
        useTest ? std::string(admob::test_units::Of(admob::Format::Interstitial, UsesIOSRecords())) : unitId;
    if (unit.empty()) {
        AdsManager::LogError(sceneObject().name() + " load FAILED: UnitId NULL or Empty");
        // Answers without touching `_status`, because no request was made.
        Answer(AdEvent::LoadNotAvaiable);
        co_return;
    }
    AdsManager::Log(ToString(adType) + " AdRequest: " + unit + " Settings.useAdmobTestAdUnitId: " +
                    engine::text::ToString(useTest) + " timeOut: " + engine::text::ToString(timeOut));
    loadElapsed_ = 0.0f;
    // Must come before Load: if the SDK answered within the call, a later LoadRequest would
    // overwrite the outcome and the loop below would wait for the time-out.
    SetStatus(AdEvent::LoadRequest);
    requestedAt_ = engine::clock().UtcNow();
    admob::InterstitialAd::Load(
        TrimUnitId(unit), admob::AdRequest{},
        engine::BindWith<void(std::shared_ptr<admob::InterstitialAd>, std::optional<admob::AdError>)>(
            this, &AdmobInterstitial::OnLoaded, timeOut));
    // The time is checked before it is advanced, so a `timeOut` of 0 ends on the first pass unless
    // the load has already answered. An ad that arrives after the time-out is still stored by
    // OnLoaded.
    while (_status == AdEvent::LoadRequest) {
        if (loadElapsed_ >= timeOut) {
            SetStatus(AdEvent::LoadTimeOut);
            AdsManager::LogError(ToString(adType) + " AdRequest: TIME OUT in " +
                                 Format(loadElapsed_, "#0.00"));
            Answer(AdEvent::LoadTimeOut);
            break;
        }
        loadElapsed_ += engine::time().delta;
        co_await engine::NextFrame{};
    }
}

void AdmobInterstitial::OnLoaded(std::shared_ptr<admob::InterstitialAd> loaded,
                                 std::optional<admob::AdError> error, float timeOut) {
    const std::string seconds = Format(SecondsSinceRequest(), "#0.00") + "/" + Format(timeOut, "#0.00");
    // A missing ad without an error also counts as a failure and is reported as "Unknown Error".
    if (!loaded || error) {
        const std::string message = error ? error->message : "Unknown Error";
        AdsManager::LogError(ToString(adType) + " AdRequest loaded: ERROR: " + message + " " + adUnitId +
                             " in " + seconds);
        const AdEvent failed = AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
        SetStatus(failed);
        AdsManager::LogEventError(
            adType, failed, AdsManager::ParamsBase(adType, placementName, itemName, adMediation, message));
        Answer(failed);
        return;
    }
    SetStatus(AdEvent::LoadAvaiable);
    // Stored before the log line and the answer, since isCanShowAd reads this member and the
    // caller may ask it from the callback.
    ad = std::move(loaded);
    AdsManager::Log(ToString(adType) + " AdRequest: " + ToString(_status) + " in " + seconds +
                    " isCanShowAd: " + engine::text::ToString(isCanShowAd()));
    AdsManager::LogEventLoadTime(AdType::InterOpen, loadElapsed_);
    Answer(AdEvent::LoadAvaiable);
}

engine::Routine AdmobInterstitial::ShowAd(AdResultCallback result, std::string placement, std::string item,
                                          float delay) {
    // A refused show calls `result` directly and leaves `onResult_`, the names and the status as
    // they were.
    if (!isCanShowAd()) {
        if (result)
            result(AdEvent::ShowNotAvailable, adType);
        co_return;
    }
    onResult_ = std::move(result);
    if (!placement.empty())
        placementName = placement;
    if (!item.empty())
        itemName = item;
    SetStatus(AdEvent::Show);
    // Relies on the isCanShowAd check above: the handlers are set on `ad` without a null test, and
    // no wait lies between the two.
    SubscribeShow();
    co_await engine::Seconds{delay};
    AdsManager::PauseApp(true);
    if (ad)
        ad->Show();
}

void AdmobInterstitial::SubscribeShow() {
    ad->OnAdPaid = engine::Bind(this, &AdmobInterstitial::OnPaid);
    ad->OnAdFullScreenContentOpened = engine::Bind(this, &AdmobInterstitial::OnShown);
    // The game resumes when the ad ends, also after this view is gone.
    ad->OnAdFullScreenContentClosed =
        [closed = engine::BindWith<void()>(this, &AdmobInterstitial::SetStatus, AdEvent::Close)] {
            // Closing changes the status but gives no answer; the caller was answered when the ad
            // opened.
            AdsManager::PauseApp(false);
            closed();
        };
    ad->OnAdFullScreenContentFailed =
        [failed = engine::Bind(this, &AdmobInterstitial::OnShowFailed)](const admob::AdError& error) {
            AdsManager::PauseApp(false);
            failed(error);
        };
}

void AdmobInterstitial::OnPaid(const admob::AdValue& value) {
    AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId);
}

// Success is reported when the ad opens, not when the player closes it.
void AdmobInterstitial::OnShown() {
    SetStatus(AdEvent::ShowSuccess);
    Answer(AdEvent::ShowSuccess);
}

void AdmobInterstitial::OnShowFailed(const admob::AdError& error) {
    SetStatus(AdEvent::ShowFailed);
    AnalyticParams params = AdsManager::ParamsBase(adType, placementName, itemName, adMediation, adUnitId);
    if (!error.message.empty())
        params.emplace_back("errorDescription", error.message);
    AdsManager::LogEventError(AdType::AppOpen, AdEvent::ShowFailed, params);
    Answer(AdEvent::ShowFailed, false);
}

// Clearing the pointer makes isCanShowAd false and a second call harmless.
void AdmobInterstitial::DestroyAd() {
    if (ad) {
        ad->Destroy();
        ad = nullptr;
    }
}

void AdmobInterstitial::OnDestroy() {
    // Goes straight to the mediator with default names, past the member SetStatus, so `_status`
    // keeps its last value.
    AdsManager::SetStatus(adType, AdEvent::None, "default", "default", AdMediation::NONE, "");
    // Routines stop first, so a waiting load or show does not resume on a destroyed ad.
    StopAllRoutines();
    DestroyAd();
}

}  // namespace Base::Ads

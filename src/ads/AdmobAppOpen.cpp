/*
 * Shows an app-open ad on request, loading one first if none is ready. WaitUntilShow picks the
 * unit, requests the load and polls _status each frame until OnLoaded changes it or the time runs
 * out, then hands over to DOShowAd. The SDK's callbacks and the routines meet in _status, OpenAd
 * and the stored onResult. The caller hears Show while its callback is kept, then the closing or
 * failure event, which clears it.
 */
#include "ads/AdmobAppOpen.h"

#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Base::Ads {

using engine::text::Format;

// Reports changes only: setting the current value again sends nothing to AdsManager.
void AdmobAppOpen::status(AdEvent value) {
    if (value == _status)
        return;
    _status = value;
    AdsManager::SetStatus(adType, value, placementName, itemName, mediation, "");
}

bool AdmobAppOpen::isReady() const {
    return OpenAd && OpenAd->CanShowAd();
}

void AdmobAppOpen::Answer(AdEvent event, bool drop) {
    CallStored(onResult, drop, event, AdType::AppOpen);
}

void AdmobAppOpen::DestroyOpenAd() {
    if (OpenAd) {
        OpenAd->Destroy();
        OpenAd = nullptr;
    }
}

engine::Routine AdmobAppOpen::WaitUntilShow(AdResultCallback result, std::string placement, std::string item,
                                            float timeOut) {
    placementName = placement;
    itemName = item;
    onResult = result;
    // A showable ad from an earlier load skips the unit choice, the request and the wait.
    if (isReady()) {
        co_await DOShowAd(result, placement, item);
        co_return;
    }
    co_await DOInitAd();
    co_await DOLoadAd();
    float elapsed = 0.0f;
    // OnLoaded ends this wait by moving the status away from LoadRequest, on success and on
    // failure alike. Without a running request the loop is not entered.
    while (_status == AdEvent::LoadRequest && elapsed < timeOut) {
        elapsed += engine::time().delta;
        co_await engine::NextFrame{};
    }
    // Still loading when the time is up (also when the time-out is a whole number of frames).
    if (_status == AdEvent::LoadRequest) {
        // Leaving LoadRequest also stops LoadClock. The request itself is not cancelled: an ad
        // that arrives later is still stored by OnLoaded and can serve the next call.
        status(AdEvent::LoadTimeOut);
        Answer(AdEvent::LoadTimeOut);
        co_return;
    }
    co_await DOShowAd(result, placement, item);
}

// Chooses the unit again on every call, so a changed test setting takes effect at the next load.
// It finishes one frame later.
engine::Routine AdmobAppOpen::DOInitAd() {
    auto settings = AdsManager::SettingsAds();
    appOpenAdUnitId = settings->useAdmobTestAdUnitId
                          ? std::string(admob::test_units::Of(admob::Format::AppOpen, UsesIOSRecords()))
                          : settings->AdmobRecord().appOpenUnitId;
    AdsManager::Log(std::string(TAG) + "AppOpenAd: " + appOpenAdUnitId + " Settings.useAdmobTestAdUnitId: " +
                    engine::text::ToString(settings->useAdmobTestAdUnitId));
    co_await engine::NextFrame{};
}

engine::Routine AdmobAppOpen::DOLoadAd() {
    if (appOpenAdUnitId.empty()) {
        AdsManager::Log(std::string(TAG) + "Load: adUnitId NULL or EMPTY --> return");
        co_return;
    }
    // A second caller joins the request already running; WaitUntilShow then polls the same status.
    if (_status == AdEvent::LoadRequest) {
        AdsManager::Log(std::string(TAG) + "Load: is loading --> return");
        co_return;
    }
    if (OpenAd) {
        status(AdEvent::LoadAvaiable);
        if (OpenAd->CanShowAd())
            co_return;
        // An ad that can no longer be shown is released before its replacement is requested.
        DestroyOpenAd();
    }
    loadTime_ = 0.0f;
    // Set before the request goes out; set afterwards, it could overwrite the result of an answer
    // that came during the call.
    status(AdEvent::LoadRequest);
    admob::AppOpenAd::Load(TrimUnitId(appOpenAdUnitId), admob::AdRequest{},
                           engine::Bind(this, &AdmobAppOpen::OnLoaded));
    // The load time counts the frames while the request runs (the answer reads it).
    StartRoutine("LoadClock", LoadClock());
}

engine::Routine AdmobAppOpen::LoadClock() {
    while (_status == AdEvent::LoadRequest) {
        co_await engine::NextFrame{};
        loadTime_ += engine::time().delta;
    }
}

// Counts as loaded only with an ad and no error; an ad that comes with an error is treated as a
// failure.
void AdmobAppOpen::OnLoaded(std::shared_ptr<admob::AppOpenAd> ad, std::optional<admob::AdError> error) {
    if (ad && !error) {
        OpenAd = std::move(ad);
        status(AdEvent::LoadAvaiable);
        AdsManager::Log(std::string(TAG) + " isLoaded " + Format(loadTime_, "#0.00"));
        return;
    }
    const std::string message = error ? error->message : "";
    AnalyticParams params =
        AdsManager::ParamsBase(AdType::AppOpen, placementName, itemName, mediation, appOpenAdUnitId);
    if (!message.empty())
        params.emplace_back("errorDescription", message);
    params.emplace_back("load_time", Format(loadTime_, "#0.00"));
    // The connection is checked when the answer arrives, not when the request was sent.
    const AdEvent failed = AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
    status(failed);
    AdsManager::LogEventError(AdType::AppOpen, failed, params);
    AdsManager::LogError(std::string(TAG) + "AdRequest: " + appOpenAdUnitId + " with error: " + message +
                         " in " + Format(loadTime_, "#0.00"));
    Answer(failed);
}

engine::Routine AdmobAppOpen::DOShowAd(AdResultCallback result, std::string placement, std::string item) {
    placementName = placement;
    itemName = item;
    onResult = result;
    // Recorded before the readiness check, so a request that finds no ad is tracked too.
    status(AdEvent::ShowRequest);
    if (!isReady()) {
        const AdEvent failed =
            AdsManager::IsConnected() ? AdEvent::ShowNotAvailable : AdEvent::ShowNoInternet;
        status(failed);
        DestroyOpenAd();
        Answer(failed);
        co_return;
    }
    AdsManager::PauseApp(false);
    status(AdEvent::Show);
    // The handlers are attached before Show, so that no event of this ad can be missed.
    OpenAd->OnAdFullScreenContentClosed = engine::Bind(this, &AdmobAppOpen::OnClose);
    OpenAd->OnAdFullScreenContentFailed = engine::Bind(this, &AdmobAppOpen::OnShowFailed);
    OpenAd->OnAdImpressionRecorded = engine::Bind(this, &AdmobAppOpen::OnSuccess);
    OpenAd->OnAdPaid = engine::Bind(this, &AdmobAppOpen::OnPaid);
    // Keeps the callback stored, because OnClose or OnShowFailed still has to answer the same
    // caller.
    Answer(AdEvent::Show, false);
    co_await engine::Seconds{0.25f};
    AdsManager::PauseApp(true);
    if (OpenAd)
        OpenAd->Show();
}

void AdmobAppOpen::OnPaid(const admob::AdValue& value) {
    AdsManager::LogImpressionData(AdMediation::ADMOB, value, appOpenAdUnitId);
}

void AdmobAppOpen::OnClose() {
    AdsManager::PauseApp(false);
    status(AdEvent::Close);
    // Released before the answer, so a callback that checks isReady does not find the used ad. The
    // status then returns to None for the next round.
    DestroyOpenAd();
    Answer(AdEvent::Close);
    status(AdEvent::None);
}

void AdmobAppOpen::OnShowFailed(const admob::AdError& error) {
    AdsManager::PauseApp(false);
    status(AdEvent::ShowFailed);
    AnalyticParams params =
        AdsManager::ParamsBase(AdType::AppOpen, placementName, itemName, mediation, appOpenAdUnitId);
    if (!error.message.empty())
        params.emplace_back("errorDescription", error.message);
    // Logged with the placement and unit of the failed show before the ad is released and the
    // caller answered.
    AdsManager::LogEventError(AdType::AppOpen, AdEvent::ShowFailed, params);
    DestroyOpenAd();
    Answer(AdEvent::ShowFailed);
}

// Driven by the recorded impression. It changes the status and leaves the callback alone; the
// caller hears Close when the ad goes.
void AdmobAppOpen::OnSuccess() {
    status(AdEvent::ShowSuccess);
}

}  // namespace Base::Ads

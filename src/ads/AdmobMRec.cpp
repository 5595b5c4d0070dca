/*
 * Loads a medium-rectangle banner, places it in the SDK's units and shows or hides it, reporting
 * each status change. LoadAd builds the view, hooks its events and polls `_status` each frame
 * until OnLoaded or OnLoadFailed changes it or the time runs out. `_status` drives that wait,
 * while `_isReady` tells whether the existing view has finished loading. Positions go through
 * GetAdCustomPosition, both when the view is built and when it is moved later.
 */
#include "ads/AdmobMRec.h"

#include <stdexcept>

#include "admob/BannerView.h"
#include "admob/MobileAds.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/BindWith.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Base::Ads {

using engine::text::Format;

namespace {
// Used when the SDK reports 0 for the scale or the safe width, so the layout avoids a division by
// zero and an empty screen.
constexpr float kDefaultDeviceScale = 2.8125f;
constexpr int kDefaultSafeWidth = 384;

// Stretches an offset by the screen ratio and cuts the fraction towards zero: on a 1080 x 1920
// screen the ratio is about 1.78, so (10, -5) becomes (17, -8).
AdOffset Scaled(AdOffset offset) {
    const float r = AdmobMRec::ScreenRatio();
    return {static_cast<int>(r * static_cast<float>(offset.first)),
            static_cast<int>(r * static_cast<float>(offset.second))};
}
}  // namespace

void AdmobMRec::Log(const std::string& message) const {
    engine::Log::Info(TAG + " " + message);
}
void AdmobMRec::LogWarning(const std::string& message) const {
    engine::Log::Warning(TAG + " " + message);
}
void AdmobMRec::LogError(const std::string& message) const {
    engine::Log::Error(TAG + " " + message);
}
void AdmobMRec::LogException(const std::exception& e) const {
    engine::Log::Exception(e, TAG);
}

const std::string& AdmobMRec::rectangleAdUnitId() {
    auto settings = AdsManager::SettingsAds();
    if (_rectangleAdUnitId.empty())
        _rectangleAdUnitId = settings->AdmobRecord().mrecUnitId;
    // The test unit replaces the stored member and not just the returned value, so OnLoadFailed
    // logs the unit that was really requested.
    if (settings->useAdmobTestAdUnitId)
        _rectangleAdUnitId = std::string(admob::test_units::Of(admob::Format::Banner, UsesIOSRecords()));
    return _rectangleAdUnitId;
}

void AdmobMRec::SetStatus(AdEvent value) {
    // Equal values are ignored, which is why LoadAd steps through LoadRequest to announce a ready
    // ad again.
    if (value == _status)
        return;
    _status = value;
    Log(sceneObject().name() + " " + ToString(value));
    AdsManager::SetStatus(adType, value, placementName, itemName, AdMediation::ADMOB, "");
}

// `view` is null when OnLoadFailed answers; a time-out still passes this view.
void AdmobMRec::Answer(AdmobMRec* view, AdEvent event, bool clear) {
    CallStored(onResult_, clear, view, event);
}

std::string AdmobMRec::SecondsOf(float timeOut) const {
    const double seconds = engine::clock().UtcNow().UnixSeconds() - requestedAt_.UnixSeconds();
    return Format(seconds, "#0.00") + "/" + Format(timeOut, "#0.00");
}

// A unit given here wins over the one in the settings, which fills an empty member only; the test
// switch still overrides both.
void AdmobMRec::InitAd(const std::string& unitId) {
    if (!unitId.empty())
        _rectangleAdUnitId = unitId;
}

engine::Routine AdmobMRec::LoadAd(MRecCallback result, std::string placemenetName, std::string item,
                                  float timeOut) {
    co_await LoadAd(std::move(result), adPosition, adPositionOffset, adPositionOffsetScaleRatio,
                    std::move(placemenetName), std::move(item), timeOut);
}

// The arguments are taken by value because the routine outlives the caller's expression and reads
// them after its waits.
engine::Routine AdmobMRec::LoadAd(MRecCallback result, BannerPos position, AdOffset offset,
                                  bool offsetScaleRatio, std::string placement, std::string item,
                                  float timeOut) {
    // The early returns below therefore answer after this wait, not during the call.
    co_await engine::NextFrame{};
    adPosition = position;
    adPositionOffset = offset;
    adPositionOffsetScaleRatio = offsetScaleRatio;
    placementName = placement;
    itemName = item;
    // The running load keeps its own callback and this caller just hears LoadRequest. The position
    // fields were already replaced above, so OnLoaded will place the view where the latest call
    // asked.
    if (_status == AdEvent::LoadRequest) {
        LogWarning("is loading --> return");
        if (result)
            result(this, AdEvent::LoadRequest);
        co_return;
    }
    // Both tests are needed: after HideAd the status is Close, yet the loaded view can still be
    // shown.
    if (_status == AdEvent::LoadAvaiable || isCanShowAd()) {
        // SetStatus drops equal values, so going through LoadRequest makes the mediator hear
        // LoadAvaiable again even if that was already the status.
        SetStatus(AdEvent::LoadRequest);
        SetStatus(AdEvent::LoadAvaiable);
        LogWarning("is ready --> return");
        if (result)
            result(this, AdEvent::LoadAvaiable);
        co_return;
    }
    // A view left from a timed-out load may still exist, so it is destroyed before a new one takes
    // its place.
    DestroyAd();
    const std::string unit = rectangleAdUnitId();
    if (unit.empty()) {
        LogError(sceneObject().name() + " UnitId NULL or Empty --> return");
        if (result)
            result(this, AdEvent::LoadNotAvaiable);
        co_return;
    }
    onResult_ = std::move(result);
    // isCanShowAd needs this reset, since `ad` is set as soon as the view is built, long before
    // its content arrives.
    _isReady = false;
    Log(sceneObject().name() + " Load: " + unit + " Settings.useAdmobTestAdUnitId: " +
        engine::text::ToString(AdsManager::SettingsAds()->useAdmobTestAdUnitId));
    float elapsed = 0.0f;
    requestedAt_ = engine::clock().UtcNow();
    // Uses the raw offset as a first place; OnLoaded moves the view again with the scaled offset
    // if scaling is on.
    const AdOffset at = GetAdCustomPosition(position, offset);
    ad = std::make_shared<admob::BannerView>(TrimUnitId(unit), admob::AdSize::MediumRectangle(), at.first,
                                             at.second);
    ad->OnBannerAdLoaded = engine::BindWith<void()>(this, &AdmobMRec::OnLoaded, timeOut);
    ad->OnBannerAdLoadFailed =
        engine::BindWith<void(const admob::AdError&)>(this, &AdmobMRec::OnLoadFailed, timeOut);
    ad->OnAdImpressionRecorded = engine::BindWith<void()>(this, &AdmobMRec::SetStatus, AdEvent::ShowSuccess);
    ad->OnAdPaid = [](const admob::AdValue& value) {
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, "");
    };
    // The stand-in's banner reports an opened ad when the player taps it.
    ad->OnAdFullScreenContentOpened = engine::BindWith<void()>(this, &AdmobMRec::SetStatus, AdEvent::Click);
    // Set before the request, so an answer given inside LoadAd is not overwritten and the loop
    // below ends at once.
    SetStatus(AdEvent::LoadRequest);
    ad->LoadAd(admob::AdRequest{});
    // With a `timeOut` of 5 and frames of 0.5 s, `elapsed` reaches 5.0 after ten frames and the
    // next check ends the load. The view is kept, so a late answer can still reach OnLoaded and
    // make it ready.
    while (_status == AdEvent::LoadRequest) {
        if (elapsed >= timeOut) {
            SetStatus(AdEvent::LoadTimeOut);
            LogError(ToString(adType) + " AdRequest : TIME OUT in " + Format(elapsed, "#0.00"));
            Answer(this, AdEvent::LoadTimeOut);
            break;
        }
        elapsed += engine::time().delta;
        co_await engine::NextFrame{};
    }
}

void AdmobMRec::OnLoaded(float timeOut) {
    _isReady = true;
    SetStatus(AdEvent::LoadAvaiable);
    Log(ToString(adType) + " AdRequest: " + ToString(_status) + " in " + SecondsOf(timeOut));
    Answer(this, AdEvent::LoadAvaiable);
    // `ad` is a public member and the caller's callback has just run, so the pointer is checked
    // before the view is moved.
    if (!ad)
        return;
    SetAdCustomPosition(ad.get(), adPosition,
                        adPositionOffsetScaleRatio ? Scaled(adPositionOffset) : adPositionOffset);
    // A show asked for while the ad was loading is carried out now, with both statuses reported in
    // order; otherwise the view stays hidden until ShowAd.
    if (AdsManager::IsShowBannerRectangleRequest) {
        SetStatus(AdEvent::ShowRequest);
        SetStatus(AdEvent::Show);
        ad->Show();
    } else {
        ad->Hide();
    }
}

void AdmobMRec::OnLoadFailed(const admob::AdError& error, float timeOut) {
    const AdEvent failed = AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
    SetStatus(failed);
    const std::string message = error.message.empty() ? "Unknown Error" : error.message;
    LogError(ToString(adType) + " AdRequest loaded: " + message + " " + _rectangleAdUnitId + " in " +
             SecondsOf(timeOut));
    AdsManager::LogEventError(
        adType, failed, AdsManager::ParamsBase(adType, placementName, itemName, AdMediation::ADMOB, message));
    DestroyAd();
    _isReady = false;
    // Comes last, so a caller that reacts from the callback finds the status changed and the ready
    // flag cleared.
    Answer(nullptr, failed);
}

void AdmobMRec::ShowAd() {
    ShowAd(adPosition, adPositionOffset, adPositionOffsetScaleRatio);
}

// Without a view nothing changes, not even the stored position. Otherwise the position is
// remembered, so ShowAd without arguments repeats it; the offset is kept unscaled and scaled anew
// on each use.
void AdmobMRec::ShowAd(BannerPos position, AdOffset offset, bool offsetScaleRatio) {
    if (!ad)
        return;
    adPosition = position;
    adPositionOffset = offset;
    adPositionOffsetScaleRatio = offsetScaleRatio;
    SetAdCustomPosition(ad.get(), position, offsetScaleRatio ? Scaled(offset) : offset);
    SetStatus(AdEvent::Show);
    ad->Show();
}

// Keeps the view and `_isReady`, so the same ad can be shown again without a load.
void AdmobMRec::HideAd() {
    if (!ad)
        return;
    SetStatus(AdEvent::Close);
    ad->Hide();
}

void AdmobMRec::DestroyAd() {
    if (!ad)
        return;
    // A failure in the SDK is logged and not passed on, so LoadAd and OnDestroy can carry on.
    try {
        ad->Destroy();
    } catch (const std::exception& e) {
        LogException(e);
    }
}

void AdmobMRec::OnDestroy() {
    // Ends the polling loop before its view is destroyed.
    StopAllRoutines();
    DestroyAd();
}

// At least 1 in either orientation: 1080 x 1920 and 1920 x 1080 both give about 1.78. A side of 0
// gives 1 instead of a division by zero.
float AdmobMRec::ScreenRatio() {
    const float w = static_cast<float>(engine::screen().width());
    const float h = static_cast<float>(engine::screen().height());
    const float shorter = std::min(w, h);
    return shorter > 0.0f ? std::max(w, h) / shorter : 1.0f;
}

void AdmobMRec::SetAdCustomPosition(admob::BannerView* view, BannerPos position, AdOffset offset) {
    if (view == nullptr)
        throw std::invalid_argument("Ad NULL");
    const AdOffset at = GetAdCustomPosition(position, offset);
    view->SetPosition(at.first, at.second);
}

// Works in density-independent units from the top left corner. Example: a 1080 x 1920 screen, safe
// width 384 and an ad of 300 x 250 units give H 682.67, xMax 84, xCenter 42, yMax 432 and yCenter
// 216. BottomCenter with offset (0, 10) then returns (42, 422).
AdOffset AdmobMRec::GetAdCustomPosition(BannerPos position, AdOffset offset) {
    // A temporary view that is measured and never loaded.
    const admob::BannerView measure("", admob::AdSize::MediumRectangle(), admob::AdPosition::Custom);
    const float widthPx = measure.GetWidthInPixels(), heightPx = measure.GetHeightInPixels();
    float s = admob::MobileAds::GetDeviceScale();
    if (s == 0.0f)
        s = kDefaultDeviceScale;
    int safeWidth = admob::MobileAds::GetDeviceSafeWidth();
    if (safeWidth == 0)
        safeWidth = kDefaultSafeWidth;
    const float W = static_cast<float>(safeWidth);
    const bool landscape = engine::screen().width() > engine::screen().height();
    // The height is derived from the safe width and the screen ratio, not read from the SDK: width
    // is the longer side in landscape, so it is divided there and multiplied in portrait.
    const float H = landscape ? W / ScreenRatio() : W * ScreenRatio();
    const int adW = static_cast<int>(widthPx / s), adH = static_cast<int>(heightPx / s);
    const int yMax = static_cast<int>(H - static_cast<float>(adH));
    const int yCenter = static_cast<int>(static_cast<float>(yMax) * 0.5f);
    const int xMax = static_cast<int>(W - static_cast<float>(adW));
    const int xCenter = static_cast<int>(static_cast<float>(xMax) * 0.5f);
    int x = 0, y = 0;
    switch (position) {
        case BannerPos::TopCenter:
            x = xCenter + offset.first, y = 0;
            break;
        case BannerPos::BottomCenter:
            x = xCenter + offset.first, y = yMax;
            break;
        case BannerPos::LeftCenter:
            x = offset.first, y = yCenter;
            break;
        case BannerPos::RightCenter:
            x = xMax + offset.first, y = yCenter;
            break;
        default:
            x = xCenter + offset.first, y = yCenter;
            break;
    }
    // y grows downwards, so a positive second offset moves the ad up; with TopCenter it gives a
    // negative y.
    y -= offset.second;
    using engine::text::ToString;
    engine::Log::Info("ADMOB RECTANG SetAdCustomPosition " + Base::Ads::ToString(position) + ", adSize " +
                      std::to_string(adW) + "x" + std::to_string(adH) + ", screenSize " + ToString(W) + "x" +
                      ToString(H) + ", xMax " + std::to_string(xMax) + ", yMax " + std::to_string(yMax) +
                      ", xCenter " + std::to_string(xCenter) + ", yCenter " + std::to_string(yCenter) +
                      ", screenScale " + ToString(s) + ", screenRatio " + ToString(ScreenRatio()) +
                      ", newPos x:" + std::to_string(x) + " y:" + std::to_string(y));
    return {x, y};
}

}  // namespace Base::Ads

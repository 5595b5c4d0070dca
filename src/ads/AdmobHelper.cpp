/*
 * Starts the ads SDK, schedules the first loads and runs the banner from unit choice to retry.
 * DOInit asks the SDK to start and waits briefly; the SDK's answer sets IsInit, and timers then
 * lead to the interstitial, rewarded and banner init steps. ReadUnits, PickUnit and
 * ReportLoadError hold the unit rotation and failure reporting that the full-screen load templates
 * share through each format's unit, list and index fields. A banner load replaces the previous
 * view, and its answers either show or hide it or move on to the next unit. The remaining methods
 * forward to separate views that may be absent.
 */
#include "ads/AdmobHelper.h"
#include "ads/AdmobMRec.h"

#include <utility>

#include "admob/BannerView.h"
#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "ads/AdmobAppOpen.h"
#include "ads/AdmobMRecInter.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/core/BindWith.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Base::Ads {

// Constructor and destructor are defined here because the header only forward-declares BannerView,
// and destroying the unique_ptr that holds it needs the complete type.
AdmobHelper::AdmobHelper() = default;
AdmobHelper::~AdmobHelper() = default;

void AdmobHelper::OnCreate() {
    // ReportLoadError passes this value on with its analytics parameters, so it has to be set
    // before a load can fail.
    mediation = AdMediation::ADMOB;
}

engine::Routine AdmobHelper::DOInit(InitDone onInitDone, bool loadOnInitDone, bool disableMediation) {
    // The retry limits are copied before the IsInit check, so a repeated call picks up a changed
    // setting without restarting the SDK.
    const std::int32_t reloads = AdsManager::SettingsAds()->autoReLoadMax;
    rewardReloadMax = reloads;
    interReloadMax = reloads;
    rewardInterReloadMax = reloads;
    bannerReloadMax = reloads;
    // With the SDK already up, a repeated call only schedules the loads if asked and finishes
    // without waiting.
    if (IsInit) {
        if (loadOnInitDone) {
            ScheduleFormats();
        }
        onInitDone();
        co_return;
    }
    AdsManager::Log(TAG() + "Init: " + AdsManager::SettingsAds()->AdmobRecord().appId);
    admob::MobileAds::SetiOSAppPauseOnBackground(true);
    // Has to precede StartSdk, since it affects the initialization that StartSdk requests.
    if (disableMediation) {
        admob::MobileAds::DisableMediationInitialization();
    }
    StartSdk(onInitDone, loadOnInitDone);
    float elapsed = 0.0f;
    // Waits frame by frame until the SDK answers or about three seconds of frame time add up,
    // roughly 90 frames at 30 per second. A timeout is not an error: the done action runs with
    // IsInit still false, and a later answer runs it again.
    while (!IsInit && elapsed < 3.0f) {
        elapsed += engine::time().delta;
        co_await engine::NextFrame{};
    }
    // Runs again when the SDK's answer already ran it; the done actions tolerate that.
    onInitDone();
}

void AdmobHelper::StartSdk(InitDone onInitDone, bool loadOnInitDone) {
    // This adapter's handlers touch the engine, so the SDK answers on the main thread.
    admob::MobileAds::RaiseEventsOnMainThread(true);
    // The done action and the load flag travel with the callback, because the answer can come
    // after DOInit has stopped waiting.
    admob::MobileAds::Initialize(engine::BindWith<void(const admob::InitializationStatus&)>(
        this, &AdmobHelper::OnSdkInitialized, onInitDone, loadOnInitDone));
}

void AdmobHelper::OnSdkInitialized(const admob::InitializationStatus& status, InitDone onInitDone,
                                   bool loadOnInitDone) {
    if (loadOnInitDone) {
        ScheduleFormats();
    }
    // Set before the done action, so code run from it sees the SDK as started. It also ends the
    // wait in DOInit at its next check.
    IsInit = true;
    AdsManager::Log(TAG() + "Initialize: DONE " + status.ToString());
    onInitDone();
}

void AdmobHelper::ScheduleFormats() {
    // The first loads are spread over 0.5, 1.0 and 1.5 seconds instead of starting together. The
    // rewarded interstitial is not scheduled here, and the banner joins only when the settings
    // choose AdMob for it.
    Invoke("InterInit", 0.5f, &AdmobHelper::InterInit);
    Invoke("RewardInit", 1.0f, &AdmobHelper::RewardInit);
    if (AdsManager::SettingsAds()->useBanner == AdMediation::ADMOB) {
        Invoke("BannerInit", 1.5f, &AdmobHelper::BannerInit);
    }
}

void AdmobHelper::ReadUnits(const std::string& field, std::string& unit, std::vector<std::string>& list,
                            const std::string& warning) {
    // A field such as "a|b" becomes the list a, b with "a" as the unit in use, and the warning
    // reports 2. A field without a separator goes into the unit unchanged and leaves the list
    // alone; PickUnit takes an empty list to mean no rotation.
    if (!field.empty() && field.find('|') != std::string::npos) {
        list = SplitUnitIds(field);
        unit = list.front();
        if (!warning.empty()) {
            AdsManager::LogWarning(warning + " ---------- " + std::to_string(list.size()));
        }
    } else {
        unit = field;
    }
}

std::string AdmobHelper::PickUnit(const std::vector<std::string>& list, std::int32_t& index,
                                  std::string current, admob::Format format, bool iosTestOnMac) const {
    (void)iosTestOnMac;  // this build has no macOS player, so both test-unit rules pick alike
    if (!list.empty()) {
        // Callers only increment the index after a failure; the wrap happens here and is written
        // back through the reference. With three units, index 3 becomes 0 and the first unit is
        // tried again.
        index = index % static_cast<std::int32_t>(list.size());
        current = list[static_cast<std::size_t>(index)];
    }
    // The test unit replaces the choice only after the wrap, so callers can still use the index on
    // their list while testing.
    if (AdsManager::SettingsAds()->useAdmobTestAdUnitId) {
        current = std::string(admob::test_units::Of(format, UsesIOSRecords()));
    }
    AdsManager::Log(TAG() + "unit: " + current +
                    " test: " + (AdsManager::SettingsAds()->useAdmobTestAdUnitId ? "True" : "False"));
    return current;
}

void AdmobHelper::ReportLoadError(AdType type, const std::string& placement, const std::string& item,
                                  const std::string& unit, const admob::AdError& error, float delay,
                                  int count, int maxCount, int index) {
    // This only reports and schedules no retry: delay, count and maxCount appear in the log text
    // alone, with the delay cut to whole seconds, so 7.5 reads as 7. Empty unit ids and messages
    // are left out of the analytics parameters.
    AnalyticParams params = AdsManager::ParamsBase(type, placement, item, mediation, "none");
    if (!unit.empty()) {
        params.emplace_back("ad_unit_id", unit);
    }
    if (!error.message.empty()) {
        params.emplace_back("errorDescription", error.message);
    }
    AdsManager::LogEventError(type, AdEvent::LoadNotAvaiable, params);
    AdsManager::LogError(TAG() + ToString(type) + " load failed: " + error.message + " retry in " +
                         std::to_string(static_cast<int>(delay)) + "s (" + std::to_string(count) + "/" +
                         std::to_string(maxCount) + ") index " + std::to_string(index) + " unit " + unit);
}

// --- Banner ----------------------------------------------------------------------------------------

void AdmobHelper::BannerInit() {
    if (AdsManager::IsNotShowAds()) {
        return;
    }
    const std::string unit = AdsManager::SettingsAds()->AdmobRecord().bannerUnitId;
    ReadUnits(unit, bannerAdUnitId, bannerAdUnitIdList, TAG() + "BannerAd UnitId MULTI");
    // The local copy holds the raw field and is only tested for being empty; BannerLoad picks the
    // actual id. An existing view is kept, so calling this again does not reload the banner.
    if (!bannerView && !unit.empty()) {
        BannerLoad();
    }
}

void AdmobHelper::BannerLoad() {
    // Comes before the check below, so a load attempted while ads are turned off still removes the
    // banner already there.
    BannerDestroy();
    if (AdsManager::IsNotShowAds()) {
        return;
    }
    const std::string unit =
        PickUnit(bannerAdUnitIdList, bannerAdUnitIdIndex, bannerAdUnitId, admob::Format::Banner, true);
    if (unit.empty()) {
        AdsManager::LogWarning(TAG() + "BannerAd UnitId NULL or EMPTY --> return");
        return;
    }
    const auto settings = AdsManager::SettingsAds();
    const admob::AdSize size = settings->fixBannerSmallSize
                                   ? admob::AdSize::Banner()
                                   : admob::AdSize::AnchoredAdaptive(admob::AdSize::kFullWidth);
    const admob::AdPosition where = settings->bannerPosition == BannerPos::BottomCenter
                                        ? admob::AdPosition::Bottom
                                        : admob::AdPosition::Top;
    bannerView = std::make_unique<admob::BannerView>(TrimUnitId(unit), size, where);
    // Handlers are attached before LoadAd so that an early answer is not missed.
    bannerView->OnBannerAdLoaded = engine::Bind(this, &AdmobHelper::OnBannerAdLoaded);
    bannerView->OnBannerAdLoadFailed = engine::Bind(this, &AdmobHelper::OnBannerAdLoadFailed);
    bannerView->OnAdFullScreenContentOpened = engine::Bind(this, &AdmobHelper::OnBannerAdShowSuccess);
    // Set ahead of LoadAd, so a result delivered during that call overwrites this status and not
    // the other way round.
    StatusBanner(AdEvent::LoadRequest);
    admob::AdRequest request;
    if (useCollapsible) {
        request.extras["collapsible"] = "bottom";
    }
    bannerView->LoadAd(request);
}

void AdmobHelper::BannerDestroy() {
    if (!bannerView) {
        return;
    }
    try {
        // The handlers are detached first, so destroying the view cannot call back into the
        // adapter. If Destroy throws, the exception is logged and the view is still released
        // below.
        bannerView->OnBannerAdLoaded = nullptr;
        bannerView->OnBannerAdLoadFailed = nullptr;
        bannerView->OnAdFullScreenContentOpened = nullptr;
        bannerView->Destroy();
    } catch (const std::exception& e) {
        AdsManager::LogException(e);
    }
    bannerView.reset();
}

void AdmobHelper::BannerHide() {
    if (bannerView) {
        bannerView->Hide();
    }
}

void AdmobHelper::BannerShow() {
    if (bannerView) {
        bannerView->Show();
    }
}

void AdmobHelper::BannerPosition(BannerPos pos) {
    // The position is stored even when there is no view, and the next BannerLoad reads it from the
    // settings.
    AdsManager::SettingsAds()->bannerPosition = pos;
    if (bannerView) {
        bannerView->SetPosition(pos == BannerPos::TopCenter ? admob::AdPosition::Top
                                                            : admob::AdPosition::Bottom);
    }
}

void AdmobHelper::OnBannerAdLoaded() {
    StatusBanner(AdEvent::LoadAvaiable);
    // The flag is read when the ad arrives, not when it was requested, so a show or hide decision
    // made during the load is respected.
    if (AdsManager::IsShowBannerRequest) {
        BannerShow();
    } else {
        BannerHide();
    }
}

void AdmobHelper::OnBannerAdLoadFailed(const admob::AdError& error) {
    AdsManager::LogError(TAG() + "Banner load failed: " + error.message);
    StatusBanner(Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet));
    // Never reset: a process retries a failing banner at most autoReLoadMax times in all.
    if (bannerReloadCount < bannerReloadMax) {
        // The delay uses the count before the increment: retries wait 5, 10, then 15 seconds.
        // PickUnit wraps the advanced index on the next load. Going through Invoke also keeps
        // BannerLoad from destroying the view inside that view's own failure callback.
        const int n = bannerReloadCount++;
        bannerAdUnitIdIndex++;
        Invoke("BannerLoad", 5.0f * static_cast<float>(n) + 5.0f, &AdmobHelper::BannerLoad);
    }
}

void AdmobHelper::OnBannerAdShowSuccess() {
    StatusBanner(AdEvent::ShowSuccess);
}

// --- Views beside the adapter ------------------------------------------------------------------------

void AdmobHelper::MRecShow(BannerPos position, std::pair<int, int> offsetPosition,
                           bool adPositionOffsetScaleRatio, std::string placementName, std::string itemName) {
    if (!mRec)
        return;
    // A ready view is shown at once; otherwise a load starts that carries the position and names
    // with it.
    if (mRec->isCanShowAd()) {
        mRec->ShowAd(position, offsetPosition, adPositionOffsetScaleRatio);
        return;
    }
    StartRoutine(mRec->LoadAd(engine::Bind(this, &AdmobHelper::OnMRecLoaded), position, offsetPosition,
                              adPositionOffsetScaleRatio, std::move(placementName), std::move(itemName),
                              5.0f));
}

void AdmobHelper::OnMRecLoaded(AdmobMRec*, AdEvent event) {
    // A unit without an ad gives way to the banner-interstitial unit for the next load.
    if (event == AdEvent::LoadNotAvaiable && mRec)
        mRec->InitAd(AdsManager::SettingsAds()->AdmobRecord().mrecInterUnitId);
}

void AdmobHelper::MRecHide() {
    if (mRec)
        mRec->HideAd();
}

bool AdmobHelper::BannerInterIsReady() const {
    // A missing view counts as not ready, so callers need no null check of their own.
    return mRecInter && mRecInter->isCanShowAd();
}

void AdmobHelper::InitBannerInter() {
    if (!mRecInter) {
        AdsManager::LogError(TAG() + "instance.admobBannerInterstitial NULL");
        return;
    }
    // The unit is given to the view before its load starts. The flag below records that the load
    // was started, not that an ad has arrived.
    mRecInter->InitAd(AdsManager::SettingsAds()->AdmobRecord().mrecInterUnitId);
    StartRoutine(mRecInter->LoadAd({}, "default", "default", 5.0f));
    IsInitBannerInter = true;
}

void AdmobHelper::ShowBannerInterstitial(AdResultCallback onSuccess, std::string placementName,
                                         std::string itemName, float timeClose) {
    if (mRecInter)
        mRecInter->CheckToShow(std::move(onSuccess), std::move(placementName), std::move(itemName),
                               static_cast<std::int32_t>(timeClose));
}

engine::Routine AdmobHelper::ShowAppOpen(AdResultCallback result, std::string placement, std::string item) {
    // Without the view the routine ends at once and result is not called. Otherwise it finishes
    // only when the view's own wait does, so a caller awaiting it waits just as long.
    if (!appOpen)
        co_return;
    co_await appOpen->WaitUntilShow(std::move(result), std::move(placement), std::move(item), 8.6f);
}

}  // namespace Base::Ads

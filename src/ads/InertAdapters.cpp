// The ironSource and AppLovin MAX adapters: the system carries neither SDK, so both stay inert.
#include <utility>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "analytics/FirebaseManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace Base::Ads {

// --- ironSource ------------------------------------------------------------------------------------

void IronHelper::OnCreate() {
    mediation = AdMediation::IRON;
    dateTimeFirstLoadReward = engine::clock().Now();
    // Copies the first value instead of reading the clock again, so both formats start from
    // exactly the same moment.
    dateTimeFirstLoadInterstitial = dateTimeFirstLoadReward;
}

// The flag argument is ignored. One reload limit from the settings serves both formats. A caught
// exception is logged and sent to analytics rather than passed on, so the caller is not
// interrupted.
void IronHelper::Init(bool) {
    try {
        const auto settings = AdsManager::SettingsAds();
        appKey = TrimUnitId(UsesIOSRecords() ? settings->ironIOSAppKey : settings->ironAndroidAppKey);
        interReloadMax = settings->autoReLoadMax;
        rewardReloadMax = settings->autoReLoadMax;
    } catch (const std::exception& e) {
        AdsManager::LogError(TAG() + "Init: " + e.what());
        FirebaseManager::LogEvent(
            "ad_init_exception",
            AnalyticParams{{"errorDescription", std::string(e.what())}, {"mediation", std::string("IRON")}});
    }
}

// The placement and item names are dropped; the callback moves into a routine that answers with a
// failure for the rewarded type.
void IronHelper::ShowVideoRewarded(AdResultCallback onSuccess, std::string, std::string) {
    StartRoutine("RewardShow", FailedShowRoutine(std::move(onSuccess), AdType::Reward));
}

void IronHelper::ShowInterstitial(AdResultCallback onSuccess, std::string placementName,
                                  std::string itemName) {
    ShowInterstitialWithoutSdk(std::move(onSuccess), std::move(placementName), std::move(itemName));
}

// The load is skipped when ads are turned off for the user, so no LoadRequest status is recorded
// for them.
void IronHelper::BannerInit() {
    AdsManager::Log(TAG() + "BannerInit " + appKey +
                    " bannerPosition: " + ToString(AdsManager::SettingsAds()->bannerPosition));
    if (!AdsManager::IsNotShowAds()) {
        BannerLoad();
    }
}

void IronHelper::BannerLoad() {
    AdsManager::Log(TAG() + "BannerLoad");
    StatusBanner(AdEvent::LoadRequest);
}

void IronHelper::BannerDestroy() {
    AdsManager::Log(TAG() + "BannerDestroy");
    BannerIsInit = false;
}

void IronHelper::BannerShow() {
    AdsManager::Log(TAG() + "BannerShow");
}

void IronHelper::BannerHide() {
    AdsManager::Log(TAG() + "BannerHide");
}

// Moves the banner by tearing it down and setting it up again. The log comes first because it
// prints the old position next to the new one. BannerInit reads the setting after the 1.5 second
// pause, so if the position changes again meanwhile, the latest value is used.
engine::Routine IronHelper::BannerPositionRoutine(BannerPos pos) {
    AdsManager::Log(TAG() + "BannerPosition " + ToString(AdsManager::SettingsAds()->bannerPosition) +
                    " --> " + ToString(pos));
    BannerDestroy();
    AdsManager::SettingsAds()->bannerPosition = pos;
    co_await engine::Seconds{1.5f};
    BannerInit();
}

// --- AppLovin MAX ----------------------------------------------------------------------------------

void MaxHelper::OnCreate() {
    mediation = AdMediation::MAX;
}

void MaxHelper::StatusRectangle(AdEvent e) {
    ChangeStatus(rectangleStatus, e, AdType::MRec, rectanglePlacementName, rectanglePlacementName);
}

// Ids are trimmed and kept here, so a later change in the settings has no effect until Init runs
// again. An id made only of white space becomes empty, which the methods below report.
void MaxHelper::Init(bool) {
    try {
        const AdUnitIdBase& record = AdsManager::SettingsAds()->MaxRecord();
        bannerId = TrimUnitId(record.bannerUnitId);
        interId = TrimUnitId(record.interUnitId);
        rewardId = TrimUnitId(record.rewaredUnitId);
        mrecUnitId = TrimUnitId(record.mrecUnitId);
        appOpenUnitId = TrimUnitId(record.appOpenUnitId);
    } catch (const std::exception& e) {
        AdsManager::LogException(e);
    }
}

// Only reports an empty id and does not set IsInitReward, so ShowVideoRewarded repeats this check
// on each request while that flag is false.
void MaxHelper::RewardInit() {
    if (rewardId.empty()) {
        AdsManager::LogError(TAG() + "Reward Id is NULL or EMPTY --> return");
    }
}

void MaxHelper::RewardLoad() {
    RewardInit();
}

void MaxHelper::InterInit() {
    if (interId.empty()) {
        AdsManager::LogError(TAG() + "Inter Id is NULL or EMPTY --> return");
    }
}

void MaxHelper::InterLoad() {
    // Returning before the status change keeps an adapter without an id from being marked as
    // loading.
    if (interId.empty()) {
        AdsManager::LogError(TAG() + "Inter Id is NULL or EMPTY --> return");
        return;
    }
    StatusInter(AdEvent::LoadRequest);
    AdsManager::LogError(TAG() + "InterLoad");
}

void MaxHelper::InterOnReady(std::any) {
    StatusInter(AdEvent::LoadAvaiable);
    // A ready ad ends the run of reload attempts, so the count starts again from zero.
    interReloadCount = 0;
}

void MaxHelper::ShowVideoRewarded(AdResultCallback onSuccess, std::string placementName,
                                  std::string itemName) {
    if (!IsInitReward) {
        RewardInit();
    }
    // Stored before the routine starts, so the names of this request are in place when it runs.
    rewardPlacementName = std::move(placementName);
    rewardItemName = std::move(itemName);
    StartRoutine("RewardShow", FailedShowRoutine(std::move(onSuccess), AdType::Reward));
}

void MaxHelper::ShowInterstitial(AdResultCallback onSuccess, std::string placementName,
                                 std::string itemName) {
    ShowInterstitialWithoutSdk(std::move(onSuccess), std::move(placementName), std::move(itemName));
}

// BannerIsInit is set only when there is an id and ads are allowed; either early return leaves it
// as it was.
void MaxHelper::BannerInit() {
    if (bannerId.empty()) {
        AdsManager::LogError(TAG() + "Banner Id is NULL or EMPTY --> return");
        return;
    }
    const bool noAds = AdsManager::IsNotShowAds();
    AdsManager::Log(TAG() + "Init Banner Id" + bannerId + " IsNotShowAds: " + (noAds ? "True" : "False"));
    if (noAds) {
        return;
    }
    BannerIsInit = true;
    BannerLoad();
}

void MaxHelper::BannerLoad() {
    // Checked again because a load can be called without going through BannerInit.
    if (bannerId.empty()) {
        AdsManager::LogError(TAG() + "Banner Id is NULL or EMPTY --> return");
        return;
    }
    AdsManager::Log(TAG() + "LoadBanner: " + ToString(AdsManager::SettingsAds()->bannerPosition));
}

void MaxHelper::BannerDestroy() {
    if (bannerId.empty()) {
        AdsManager::LogError(TAG() + "Banner Id is NULL or EMPTY --> return");
    }
}

// Only stores the new position, without the teardown and pause that IronHelper uses.
void MaxHelper::BannerPosition(BannerPos pos) {
    AdsManager::SettingsAds()->bannerPosition = pos;
}

void MaxHelper::MRecInit() {
    // The id matters only until the first success. After that, calls pass straight through and
    // just log.
    if (!MRecIsInit && mrecUnitId.empty()) {
        AdsManager::LogError(TAG() + "MRec Id is NULL or EMPTY");
        return;
    }
    MRecIsInit = true;
    AdsManager::Log(TAG() + "MRec: " + mrecUnitId);
}

void MaxHelper::MRecLoad() {
    if (mrecUnitId.empty()) {
        AdsManager::Log(TAG() + "MRec: adUnitId NULL or EMPTY --> return");
        return;
    }
    // A load already under way is not requested twice. If the rectangle is ready, the status moves
    // on to LoadAvaiable in this same call; otherwise it stays at LoadRequest and further loads
    // stop here.
    if (rectangleStatus == AdEvent::LoadRequest) {
        AdsManager::Log(TAG() + "MRec: is loading --> return");
        return;
    }
    StatusRectangle(AdEvent::LoadRequest);
    if (rectangleIsReady) {
        StatusRectangle(AdEvent::LoadAvaiable);
    }
}

// Position and offset are ignored. With an id set and no load pending, a ready rectangle goes
// through LoadRequest, LoadAvaiable, ShowRequest and Show. Without an id, init and load return
// early, but ShowRequest and a final status are still recorded, so the request always ends in a
// result.
void MaxHelper::MRecShow(BannerPos, std::pair<int, int>) {
    MRecInit();
    MRecLoad();
    StatusRectangle(AdEvent::ShowRequest);
    StatusRectangle(rectangleIsReady ? AdEvent::Show
                                     : Unavailable(AdEvent::ShowNotAvailable, AdEvent::ShowNoInternet));
}

}  // namespace Base::Ads

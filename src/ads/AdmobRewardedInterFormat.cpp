// The AdMob adapter's rewarded interstitial: its steps run the full-screen pattern over its row; the adapter
// base does not carry this format, so its status and outcome steps live here.
#include "admob/FullScreenAd.h"
#include "ads/AdmobFullScreenLoad.h"
#include "ads/AdmobFullScreenShow.h"

namespace Base::Ads {

void AdmobHelper::RewardInterStatus(AdEvent e) {
    // Goes through ChangeStatus with this format's own field and names, so setting the status it
    // already has reports nothing.
    ChangeStatus(rewardInterStatus, e, AdType::InterReward, rewardInterPlacementName, rewardInterItemName);
}

bool AdmobHelper::RewardInterIsReady() const {
    return rewardInterAd && rewardInterAd->CanShowAd();
}

void AdmobHelper::RewardInterInit() {
    InitFormat(kRewardInterRow);
}

void AdmobHelper::RewardInterLoad() {
    LoadFormat(kRewardInterRow);
}

void AdmobHelper::RewardInterOnReady(std::any) {
    RewardInterStatus(AdEvent::LoadAvaiable);
}

void AdmobHelper::RewardInterOnLoadFailed(std::any obj) {
    // Taken from the count before the increment below: counts 0, 1 and 2 wait 15, 30 and 45
    // seconds.
    const float delay = 15.0f * static_cast<float>(rewardInterReloadCount) + 15.0f;
    ReportFormatLoadFailure(kRewardInterRow, obj);
    RewardInterStatus(Unavailable(AdEvent::LoadNotAvaiable, AdEvent::LoadNoInternet));
    AdsManager::PauseApp(false);
    // The status was set just above, so a waiting caller learns whether the ad was unavailable or
    // the device offline.
    AnswerOnce(onRewardInterShowSuccess, rewardInterStatus, AdType::InterReward);
    // Once the count reaches the maximum, no further load is scheduled here; RewardInterShow sets
    // the count back to 0.
    if (rewardInterReloadCount < rewardInterReloadMax) {
        rewardInterReloadCount++;
        Invoke("RewardInterLoad", delay, &AdmobHelper::RewardInterLoad);
    }
}

void AdmobHelper::RewardInterOnShowFailed(std::any obj) {
    LogFormatShowFailure(kRewardInterRow, obj);
    RewardInterStatus(AdEvent::ShowFailed);
    AdsManager::PauseApp(false);
    AnswerOnce(onRewardInterShowSuccess, AdEvent::ShowFailed, AdType::InterReward);
    // Loads again at once and leaves the reload count alone, unlike the delayed retries after a
    // failed load.
    RewardInterLoad();
}

void AdmobHelper::RewardInterOnClose(std::any) {
    AdsManager::PauseApp(false);
    // The answer must come before the status becomes Close, because the status is what tells
    // whether the reward was earned: ShowSuccess is passed on as it is, while anything else, such
    // as Show, is answered as Close.
    AnswerOnce(onRewardInterShowSuccess,
               rewardInterStatus == AdEvent::ShowSuccess ? AdEvent::ShowSuccess : AdEvent::Close,
               AdType::InterReward);
    RewardInterStatus(AdEvent::Close);
    RewardInterLoad();
}

void AdmobHelper::RewardInterOnReward(std::any) {
    RewardInterStatus(AdEvent::ShowSuccess);
    AnswerOnce(onRewardInterShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
}

void AdmobHelper::ShowRewardedInterstitial(AdResultCallback onSuccess, std::string placementName,
                                           std::string itemName) {
    ShowFormat(kRewardInterRow, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

engine::Routine AdmobHelper::RewardInterShow(AdResultCallback onSuccess) {
    rewardInterReloadCount = 0;
    // Replaces the status of the previous ad, so a close without a reward cannot be read as
    // ShowSuccess.
    RewardInterStatus(AdEvent::Show);
    // Only stored here, not called with Show as the base's ShowRoutine does; the outcome steps
    // above answer it.
    onRewardInterShowSuccess = onSuccess;
    co_await engine::RealSeconds{0.5f};
    AdsManager::PauseApp(true);
}

}  // namespace Base::Ads

// The AdMob adapter's rewarded ad: its steps run the full-screen pattern over its row.
#include "admob/FullScreenAd.h"
#include "ads/AdmobFullScreenLoad.h"
#include "ads/AdmobFullScreenShow.h"

namespace Base::Ads {

bool AdmobHelper::RewardIsReady() const {
    // The handle is tested first, so with no ad held this answers false and CanShowAd is not
    // called.
    return rewardedAd && rewardedAd->CanShowAd();
}

void AdmobHelper::RewardInit() {
    InitFormat(kRewardRow);
}

void AdmobHelper::RewardLoad() {
    LoadFormat(kRewardRow);
}

void AdmobHelper::RewardOnReady(std::any) {
    StatusReward(AdEvent::LoadAvaiable);
    // A successful load gives the next run of failures its full allowance of delayed reloads,
    // starting again from the shortest wait.
    rewardReloadCount = 0;
}

void AdmobHelper::RewardOnLoadFailed(std::any obj) {
    // Reported before the base step, which sets the status, answers the waiting caller and may
    // schedule a reload.
    ReportFormatLoadFailure(kRewardRow, obj);
    AdsAdapterBase::RewardOnLoadFailed(obj);
}

void AdmobHelper::RewardOnShowFailed(std::any obj) {
    LogFormatShowFailure(kRewardRow, obj);
    AdsAdapterBase::RewardOnShowFailed(obj);
}

void AdmobHelper::ShowVideoRewarded(AdResultCallback onSuccess, std::string placementName,
                                    std::string itemName) {
    ShowFormat(kRewardRow, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

}  // namespace Base::Ads

// The ironSource adapter without its SDK: never holds an ad, answers every show as failed at once.
#pragma once

#include "ads/AdsBase.h"
#include "ads/IAdsBase.h"
#include "engine/core/Clock.h"

namespace Base::Ads {

class IronHelper : public AdsBase<IronHelper>, public IAdsBase {
public:
    std::string appKey = "UnSupport";
    engine::DateTime dateTimeFirstLoadReward;
    bool isFirstTimeLoadReward = true;
    engine::DateTime dateTimeFirstLoadInterstitial;
    bool firstTimeLoadInterstitial = true;
    bool BannerIsInit = true;
    bool tryLoadBanner = false;

    void Init(bool isDebug);
    bool RewardIsReady() const { return false; }
    bool InterIsReady() const { return false; }
    void RewardInit() override {}
    void RewardLoad() override {}
    void InterInit() override {}
    void InterLoad() override {}
    void ShowVideoRewarded(AdResultCallback onSuccess, std::string placementName, std::string itemName = "");
    void ShowInterstitial(AdResultCallback onSuccess, std::string placementName, std::string itemName);
    void BannerInit() override;
    void BannerLoad() override;
    void BannerDestroy() override;
    void BannerShow() override;
    void BannerHide() override;
    // Re-positioning: destroy, move, wait 1.5 s and start the banner again (the mediator starts it).
    engine::Routine BannerPositionRoutine(BannerPos pos);

protected:
    void OnCreate() override;
};

}  // namespace Base::Ads

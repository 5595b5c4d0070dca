// The AppLovin MAX adapter without its SDK: keeps its unit ids, never holds an ad, answers every show as
// failed at once and reports a few statuses.
#pragma once

#include "ads/AdsBase.h"
#include "ads/IAdsBase.h"

namespace Base::Ads {

// Stands in where no ad can be served: the two readiness checks are constants, so no Init or load
// call can make them true, and hiding the rectangle has no effect. The rectangle's last status
// lives in one private field that is reached from outside through the StatusRectangle pair.
class MaxHelper : public AdsBase<MaxHelper>, public IAdsBase {
public:
    std::string SDK_KEY;
    std::string interId;
    std::string rewardId;
    std::string bannerId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
    bool BannerIsInit = false;
    bool tryLoadBanner = false;
    std::string rectanglePlacementName = "default";
    bool MRecIsInit = false;
    bool rectangleIsReady = false;

    // Shares its name with the setter below: a call without an argument reads the status, a call
    // with an event hands in a new one.
    AdEvent StatusRectangle() const { return rectangleStatus; }
    void StatusRectangle(AdEvent e);

    void Init(bool isDebug);
    bool RewardIsReady() const { return false; }
    bool InterIsReady() const { return false; }
    void RewardInit() override;
    void RewardLoad() override;
    void InterInit() override;
    void InterLoad() override;
    void InterOnReady(std::any obj = {}) override;
    void ShowVideoRewarded(AdResultCallback onSuccess, std::string placementName, std::string itemName = "");
    void ShowInterstitial(AdResultCallback onSuccess, std::string placementName, std::string itemName);
    void BannerInit() override;
    void BannerLoad() override;
    void BannerDestroy() override;
    void BannerPosition(BannerPos pos) override;
    void MRecInit();
    void MRecLoad();
    void MRecShow(BannerPos position, std::pair<int, int> offsetPosition);
    void MRecHide() {}

protected:
    void OnCreate() override;

private:
    // Starts as None, so a reader that asks before the first report gets None.
    AdEvent rectangleStatus = AdEvent::None;
};

}  // namespace Base::Ads

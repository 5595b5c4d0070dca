// The AdMob adapter: loads and shows rewarded ads, interstitials and rewarded interstitials through the ads
// SDK, with unit rotation and automatic reloads, and drives the banner view.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsBase.h"
#include "ads/IAdsBase.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace admob {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
struct AdError;
struct InitializationStatus;
enum class Format;
}  // namespace admob

namespace Base::Ads {

class AdmobAppOpen;
class AdmobMRec;
class AdmobMRecInter;

class AdmobHelper : public AdsBase<AdmobHelper>, public IAdsBase {
public:
    using InitDone = engine::Delegate<void()>;

    std::string appKey = "UnSupport";
    bool IsInit = false;
    std::shared_ptr<admob::RewardedAd> rewardedAd;
    std::string adRewardUnitId;
    std::int32_t adRewardUnitIdIndex = 0;
    std::vector<std::string> adRewardUnitIdList;
    std::shared_ptr<admob::InterstitialAd> interstitialAd;
    std::int32_t adInterAdUnitIdIndex = 0;
    std::string adInterAdUnitId;
    std::vector<std::string> adInterAdUnitIdList;
    std::shared_ptr<admob::RewardedInterstitialAd> rewardInterAd;
    AdResultCallback onRewardInterShowSuccess;
    std::string rewardInterPlacementName = "DefaultRewardedVideo";
    std::string rewardInterItemName = "Default";
    bool IsInitRewardInter = false;
    std::int32_t rewardInterReloadMax = 3;
    std::int32_t rewardInterReloadCount = 0;
    std::string adRewardInterUnitId;
    std::int32_t adRewardInterUnitIdIndex = 0;
    std::vector<std::string> adRewardInterUnitIdList;
    std::unique_ptr<admob::BannerView> bannerView;
    bool useCollapsible = false;
    std::string bannerAdUnitId;
    std::int32_t bannerAdUnitIdIndex = 0;
    std::vector<std::string> bannerAdUnitIdList;
    engine::Ref<AdmobMRec> mRec;
    AdEvent mRecAdEvent = AdEvent::None;
    engine::Ref<AdmobMRecInter> mRecInter;
    bool IsInitBannerInter = false;
    engine::Ref<AdmobAppOpen> appOpen;

    AdmobHelper();
    ~AdmobHelper() override;

    engine::Routine DOInit(InitDone onInitDone = {}, bool loadOnInitDone = false,
                           bool disableMediation = true);

    // Rewarded.
    bool RewardIsReady() const;
    void RewardInit() override;
    void RewardLoad() override;
    void RewardOnReady(std::any obj = {}) override;
    void RewardOnLoadFailed(std::any obj = {}) override;
    void RewardOnShowFailed(std::any obj = {}) override;
    void ShowVideoRewarded(AdResultCallback onSuccess, std::string placementName, std::string itemName = "");

    // Interstitial.
    bool InterIsReady() const;
    void InterInit() override;
    void InterLoad() override;
    void InterOnReady(std::any obj = {}) override;
    void InterOnLoadFailed(std::any obj = {}) override;
    void InterOnShowFailed(std::any obj = {}) override;
    void ShowInterstitial(AdResultCallback onSuccess, std::string placementName, std::string itemName);

    // Rewarded interstitial.
    AdEvent RewardInterStatus() const { return rewardInterStatus; }
    void RewardInterStatus(AdEvent e);
    bool RewardInterIsReady() const;
    void RewardInterInit();
    void RewardInterLoad();
    void RewardInterOnReady(std::any obj = {});
    void RewardInterOnLoadFailed(std::any obj = {});
    void RewardInterOnShowFailed(std::any obj = {});
    void RewardInterOnClose(std::any obj = {});
    void ShowRewardedInterstitial(AdResultCallback onSuccess, std::string placementName,
                                  std::string itemName = "");

    // Banner.
    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;
    void BannerPosition(BannerPos pos) override;
    void OnBannerAdLoadFailed(const admob::AdError& error);
    void OnBannerAdLoaded();
    void OnBannerAdShowSuccess();

    // Medium rectangle, banner interstitial and app-open go through the views beside the adapter; without
    // them these do nothing (the banner interstitial logs its missing view).
    void MRecShow(BannerPos position, std::pair<int, int> offsetPosition,
                  bool adPositionOffsetScaleRatio = true, std::string placementName = "default",
                  std::string itemName = "default");
    void MRecHide();
    bool BannerInterIsReady() const;
    void InitBannerInter();
    void ShowBannerInterstitial(AdResultCallback onSuccess, std::string placementName, std::string itemName,
                                float timeClose);
    engine::Routine ShowAppOpen(AdResultCallback result, std::string placement, std::string item = "default");

protected:
    void OnCreate() override;

private:
    // One full-screen format's names, rules and fields (AdmobFullScreenRow.h); the steps below run any
    // format from its row (AdmobFullScreenLoad.h, AdmobFullScreenShow.h).
    template <class Ad>
    struct FullScreenRow;
    static const FullScreenRow<admob::InterstitialAd> kInterRow;
    static const FullScreenRow<admob::RewardedAd> kRewardRow;
    static const FullScreenRow<admob::RewardedInterstitialAd> kRewardInterRow;

    template <class Ad>
    void InitFormat(const FullScreenRow<Ad>& row);
    template <class Ad>
    void LoadFormat(const FullScreenRow<Ad>& row);
    template <class Ad>
    void OnFormatLoaded(const FullScreenRow<Ad>& row, std::shared_ptr<Ad> ad,
                        std::optional<admob::AdError> error);
    template <class Ad>
    void ReportFormatLoadFailure(const FullScreenRow<Ad>& row, const std::any& obj);
    template <class Ad>
    void LogFormatShowFailure(const FullScreenRow<Ad>& row, const std::any& obj);
    template <class Ad>
    void ShowFormat(const FullScreenRow<Ad>& row, AdResultCallback onSuccess, std::string placementName,
                    std::string itemName);
    template <class Ad>
    engine::Routine ShowFormatRoutine(const FullScreenRow<Ad>* row, AdResultCallback onSuccess);
    // Subscribe to the loaded ad's events and ask the SDK to show it.
    template <class Ad>
    void HandOverFormat(const FullScreenRow<Ad>& row);
    // The rewarded interstitial's own steps before its hand-over and on its reward.
    engine::Routine RewardInterShow(AdResultCallback onSuccess);
    void RewardInterOnReward(std::any obj);

    void OnMRecLoaded(AdmobMRec* view, AdEvent event);
    void ScheduleFormats();
    void StartSdk(InitDone onInitDone, bool loadOnInitDone);
    void OnSdkInitialized(const admob::InitializationStatus& status, InitDone onInitDone,
                          bool loadOnInitDone);
    // Reads a unit field into the unit in use, or into a rotation list when it holds several ids; a
    // non-empty `warning` is logged with the list's size.
    static void ReadUnits(const std::string& field, std::string& unit, std::vector<std::string>& list,
                          const std::string& warning);
    // The unit in use for a format: the rotation entry, or the SDK's test unit when the test switch is on.
    std::string PickUnit(const std::vector<std::string>& list, std::int32_t& index, std::string current,
                         admob::Format format, bool iosTestOnMac) const;
    void ReportLoadError(AdType type, const std::string& names, const std::string& item,
                         const std::string& unit, const admob::AdError& error, float delay, int count,
                         int maxCount, int index);

    AdEvent rewardInterStatus = AdEvent::None;
    // A load handed to the SDK and not answered yet: no second one starts, whatever the status says after
    // a not-ready answer.
    bool interLoadOut_ = false;
    bool rewardLoadOut_ = false;
    bool rewardInterLoadOut_ = false;
    // Set by the SDK's start; shared with its answer, which may come after this adapter is gone.
    std::shared_ptr<bool> initDone_ = std::make_shared<bool>(false);
};

}  // namespace Base::Ads

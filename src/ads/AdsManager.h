// The one entry point through which the game and the start-up scene ask for ads: a long-lived service made
// from the resource "AdsManager" on first use, carrying the network adapters. Its whole interface is static:
// initialisation, pacing, interstitial and rewarded requests with their fallback routes, the pause of the
// game under a full-screen ad, the status sink and the ad reporting.
#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdVocabulary.h"
#include "analytics/AnalyticValue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class RectTransform;
}

namespace admob {
struct AdValue;
}

namespace Base {
class GameConfig;
class UserData;
}  // namespace Base

namespace Base::Ads {

class AdsSettings;
class AdmobHelper;
class IronHelper;
class IAdsBase;
class MaxHelper;
class AdsBannerArea;

class AdsManager : public engine::Behaviour {
public:
    static constexpr const char* kResource = "AdsManager";

    // (currentType, currentEvent, currentPlacement, currentItem)
    using AdsDelegate = engine::Delegate<void(AdType, AdEvent, std::string, std::string)>;

    // --- Template values -------------------------------------------------------------------------
    engine::Ref<IronHelper> iron;
    engine::Ref<MaxHelper> max;
    engine::Ref<AdmobHelper> admob;
    bool isDebug = false;
    engine::Ref<engine::ui::RectTransform> parentTransform;

    // --- Process state ---------------------------------------------------------------------------
    static bool interToReward;
    static bool rewardToInter;
    static bool TestForceBackup;
    static constexpr const char* TestForceBackupName = "TestForceBackup";
    static constexpr const char* AdUseTestName = "AdUseTest";
    static constexpr const char* AdUseBackupName = "AdUseBackup";
    static constexpr const char* AdUseBackupBannerInterName = "AdUseBackupBannerInter";
    static constexpr const char* AdUseBackupRewardInterName = "AdUseBackupRewardInter";
    static constexpr const char* IsRemoveAdsName = "IsRemoveAds";
    static constexpr const char* TestInterstitialName = "TestInterstitial";
    static constexpr const char* TestVideoRewardName = "TestVideoReward";
    static std::vector<engine::Ref<AdsBannerArea>> AdsBannerAreaList;
    static std::int32_t TotalInterSuccess;
    static std::int32_t TotalRewardSuccess;
    static std::int32_t TotalSuccess;
    static bool IsInit;
    // When the last full-screen ad was seen or closed; unset means 600 s before the process started.
    static std::optional<engine::DateTime> lastTimeShowAd;
    static bool isTimeToShowAds;
    static bool isTimeToShowAdOpen;
    static engine::Event<AdType, AdEvent, std::string, std::string> OnStateChanged;
    static bool IsShowBannerRequest;
    static bool IsShowBannerRectangleRequest;
    static AdEvent LastAdEvent;
    static AdType LastAdType;
    static AdMediation LastMediation;

    // Ad-revenue reporting state.
    static double revenue;
    static std::string ad_network;
    static std::string ad_unit_name;
    static std::string ad_format;
    static std::string country;
    static double lifetime_revenue;
    static std::string currency;
    static AnalyticParams firebaseParameter;
    enum class NetworkType { IronSource, GoogleAdMob };
    static NetworkType networkType;

    // --- Records the rules read ------------------------------------------------------------------
    // The data hub's live records once they exist, placeholders before.
    static std::shared_ptr<Base::UserData> UserData();
    static std::shared_ptr<Base::GameConfig> GameConfig();

    // --- Settings ---------------------------------------------------------------------------------
    // Throws "[AdsManager]AdsSettings NULL --> ..." while the asset is missing.
    static std::shared_ptr<AdsSettings> SettingsAds();
    static void SettingsAds(std::shared_ptr<AdsSettings> settings);
    static std::vector<AdMediation> AdsNetwork();
    static AdMediation DefaultMediation();

    // --- Service ----------------------------------------------------------------------------------
    // Makes the service from its resource when none is live; throws when that is impossible.
    static void CheckInstance();
    static bool HasInstance() { return static_cast<bool>(instance); }
    static AdsManager* Instance() { return instance.get(); }
    // Initialises the networks once per process; every show request starts it again.
    static engine::Routine DOInit();

    // --- Requests ---------------------------------------------------------------------------------
    // Every request is answered through onSuccess at least once.
    static void ShowInterstitial(AdResultCallback onSuccess, std::string placementName,
                                 std::string itemName = "default", bool forceToShow = false);
    static void ShowVideoReward(AdResultCallback onSuccess, std::string placementName,
                                std::string itemName = "default");

    // --- Rules ------------------------------------------------------------------------------------
    static bool IsTimeToShowAds();
    static bool IsTimeToShowAdOpen();
    static bool IsNotShowAds();
    static bool RewardIsReady();
    static bool InterIsReady() { return false; }
    static bool IsConnected();

    // --- Pause, debug and logs ---------------------------------------------------------------------
    // From any thread: pauses (audio, then time scale 0) or resumes the game on the main thread.
    static void PauseApp(bool pause);
    static bool IsDebug();
    static void IsDebug(bool on);
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void LogException(const std::exception& e);
    static void TriggerEvent(const std::string& eventName, bool isOn);
    void TestInterstitial();
    void TestVideoReward();

    // --- Status sink and reporting -------------------------------------------------------------------
    static void SetStatus(AdType adType, AdEvent adEvent, std::string placementName = "default",
                          std::string itemName = "default", AdMediation mediation = AdMediation::NONE,
                          std::string adUnitId = "");
    static void ShowNotice(AdEvent status);
    static AnalyticParams ParamsBase(AdType adType, const std::string& placementName = "default",
                                     const std::string& itemName = "default",
                                     AdMediation mediation = AdMediation::NONE,
                                     const std::string& adUnitId = "none");
    static void LogEvent(AdType adType, AdEvent adEvent,
                         std::optional<AnalyticParams> parameters = std::nullopt);
    static void LogEvent(AdType adType, const std::string& eventName,
                         std::optional<AnalyticParams> parameters = std::nullopt);
    static void LogEventError(AdType adType, AdEvent adEvent,
                              std::optional<AnalyticParams> parameters = std::nullopt);
    static void LogEventLoadTime(AdType adType, float seconds);
    static void LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                             const std::string& itemName);
    // `data` is the ads SDK's paid value when it holds an admob::AdValue; the unit id is not used.
    static void LogImpressionData(AdMediation mediation, const std::any& data, const std::string& adUnitId);
    static std::string RegexString(const std::string& value);
    static std::string InternetStatus();

    // Back to the values of a fresh process (a World's end does this; tests may too).
    static void ResetStatics();

    // --- Banner and medium rectangle, routed by the settings ----------------------------------------
    static void InitBanner();
    static void DestroyBanner();
    static void ShowBanner();
    static void HideBanner();
    static void BannerPosition(BannerPos pos);
    static void ShowMRec(BannerPos position, std::pair<int, int> offsetPosition, bool hideSmallBanner = true);
    static void HideMRec();
    // HideMRec without showing the banner again.
    void SetHideMRec();
    // The banner areas follow the settings and the player's no-ads state.
    static engine::Routine UpdateBannerArea();

    // --- App-open ad on the way back to the game ------------------------------------------------------
    engine::Routine ShowAdOpen();

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static engine::Ref<AdsManager> instance;
    static std::shared_ptr<AdsSettings> settingsAds;

    void UserData_OnVIPChanged(bool isVip);
    void UserData_OnRemovedAdsChanged(bool isRemoved);
    static void InitAdmobFormat(void (AdmobHelper::*init)(), const std::string& step);
    // The adapter the settings give the banner to; null when none carries it.
    static IAdsBase* BannerNetwork();
    using Route = void (*)(const AdResultCallback& onSuccess, const std::string& placement,
                           const std::string& item);
    // A request past its gates: reported as requested, given "default" names where it has none, and routed.
    static void RouteRequest(AdType type, const AdResultCallback& onSuccess, std::string placementName,
                             std::string itemName, Route route);
    static void InterstitialRoute(const AdResultCallback& onSuccess, const std::string& placement,
                                  const std::string& item);
    static void RewardRoute(const AdResultCallback& onSuccess, const std::string& placement,
                            const std::string& item);
    static void RouteEvent(AdType requestType, const std::string& suffix, AdType paramsType,
                           AdMediation platform);
    static float SecondsSinceLastAd();
    // One pacing check, named on its log lines: the seconds it needs, and the full-screen type that, like the
    // banner and the medium rectangle, never holds it back.
    static bool IsPacedTime(const std::string& check, AdType exempt, float threshold,
                            const Base::UserData& user);
    bool subscribed_ = false;
};

}  // namespace Base::Ads

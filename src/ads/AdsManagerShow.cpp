// The mediator's requests: the level, pacing and ratio gates, the route chains of each default network
// and the answers every caller receives.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "analytics/NumberText.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"

namespace Base::Ads {
namespace {

const char* TF(bool b) {
    return b ? "True" : "False";
}

// The list is held in a local so that begin and end come from the same container. The route chains
// use this to ask whether AdMob may stand in for another default network.
bool Listed(AdMediation m) {
    const auto list = AdsManager::AdsNetwork();
    return std::find(list.begin(), list.end(), m) != list.end();
}

// Covers a full-screen ad from its request to its close. Close counts too, so IsPacedTime keeps
// refusing after an ad has closed until a later event replaces LastAdEvent or the last ad type is
// an exempted one.
bool IsFullScreenShowStatus(AdEvent e) {
    return e == AdEvent::ShowRequest || e == AdEvent::Show || e == AdEvent::ShowSuccess ||
           e == AdEvent::Close;
}

}  // namespace

// With no ad shown yet, the last time is set to 600 seconds ago and kept. The first call therefore
// returns 600, and a call 30 seconds later returns 630 unless another ad has moved the time. The
// tick difference is turned into a double before the division so that fractions of a second
// survive.
float AdsManager::SecondsSinceLastAd() {
    const engine::DateTime now = engine::clock().Now();
    if (!lastTimeShowAd) {
        lastTimeShowAd = now.AddSeconds(-600.0);
    }
    return static_cast<float>(static_cast<double>(now.ticks - lastTimeShowAd->ticks) /
                              engine::DateTime::kTicksPerSecond);
}

// Without user data or a config nothing is recomputed and the previous answer is returned.
bool AdsManager::IsTimeToShowAds() {
    const auto user = UserData();
    const auto config = GameConfig();
    if (!user || !config) {
        return isTimeToShowAds;
    }
    // The wait changes with the ads already seen, counting at most two. With a base of 30 and a
    // step of 15, no ad seen gives 30 seconds, one gives 45, and two or more give 60. The step is
    // added, so a negative one shortens the wait.
    const float seen = std::min(static_cast<float>(user->adInterstitial() + user->adRewarded()), 2.0f);
    isTimeToShowAds =
        IsPacedTime("IsTimeToShowAds", AdType::MRecOpen,
                    config->timePlayToShowAd() + config->timePlayToShowAdReduce() * seen, *user);
    return isTimeToShowAds;
}

// Same scheme as IsTimeToShowAds, but with its own cached answer, a fixed threshold that ignores
// the ads seen, and MRecInter as the exempted type in place of MRecOpen.
bool AdsManager::IsTimeToShowAdOpen() {
    const auto user = UserData();
    const auto config = GameConfig();
    if (!user || !config) {
        return isTimeToShowAdOpen;
    }
    isTimeToShowAdOpen =
        IsPacedTime("IsTimeToShowAdOpen", AdType::MRecInter, config->timePlayToShowOpenAd(), *user);
    return isTimeToShowAdOpen;
}

// Shared pacing test. The answer is true only if ads are allowed, the last ad does not block, and
// enough whole seconds have passed. It leaves the cached flags to its two callers.
bool AdsManager::IsPacedTime(const std::string& check, AdType exempt, float threshold,
                             const Base::UserData& user) {
    // Rounded down, so a threshold of 30 is still refused at 29.9 seconds and met at 30.0.
    const float elapsed = std::floor(SecondsSinceLastAd());
    bool answer = false;
    if (IsNotShowAds()) {
        LogWarning("[AdsManager] " + check + " isVIP: " + TF(user.isVIP()) +
                   " isRemovedAds: " + TF(user.isRemovedAds()));
    } else {
        // Banners, plain medium rectangles and the caller's exempt type do not occupy the screen
        // as a full-screen ad does, so their show events must not block the next ad. For any other
        // type, a show status refuses the request however much time has passed.
        const bool exempted =
            LastAdType == AdType::Banner || LastAdType == AdType::MRec || LastAdType == exempt;
        if (exempted || !IsFullScreenShowStatus(LastAdEvent)) {
            answer = threshold <= elapsed;
        }
        LogWarning("[AdsManager] " + check + " " + FixedText(elapsed, 1) + "/" + FixedText(threshold, 1) +
                   " " + ToString(LastAdType) + " " + ToString(LastAdEvent) + " --> " + TF(answer));
    }
    return answer;
}

// The two types are separate on purpose: requestType builds the event name and is what the caller
// asked for, while paramsType only goes into the parameters. A rewarded request can thus be logged
// under its own name with parameters of another type.
void AdsManager::RouteEvent(AdType requestType, const std::string& suffix, AdType paramsType,
                            AdMediation platform) {
    LogEvent(requestType, "ad_" + ToString(requestType) + suffix,
             ParamsBase(paramsType, "default", "default", platform));
}

// Starts one AdMob format in the background through a pointer to its init method. The instance
// must exist, which the public show methods establish before any route runs. The request at hand
// has already been passed to a show method, so the format prepared here is meant for later
// requests.
void AdsManager::InitAdmobFormat(void (AdmobHelper::*init)(), const std::string& step) {
    LogWarning("[AdsManager] " + step);
    AdmobHelper* admob = instance->admob.get();
    instance->StartRoutine(admob->DOInit(engine::Bind(admob, init), false, false));
}

// Gates run in order: level, pacing, ads removed, then the ratio of interstitials to rewarded ads.
// A refusal by one of the first three answers ShowNotTime and records no ShowRequest status,
// because that happens in RouteRequest. forceToShow skips the pacing gate alone.
void AdsManager::ShowInterstitial(AdResultCallback onSuccess, std::string placementName, std::string itemName,
                                  bool forceToShow) {
    try {
        CheckInstance();
        // The initialisation is started but not awaited, so the gates below carry on in the same
        // call.
        instance->StartRoutine(DOInit());
        // Refreshed from the config on each request, before routing, because InterstitialRoute
        // reads it in its AdMob branch.
        interToReward = GameConfig()->forceInterToReward;
        AdmobHelper& admob = *instance->admob;
        LogWarning(
            "[AdsManager] ShowInterstitial iron: False max: False admob inter: " +
            std::string(TF(admob.InterIsReady())) + " reward inter: " + TF(admob.RewardInterIsReady()) +
            " banner inter: " + TF(admob.BannerInterIsReady()) + " LastAdEvent: " + ToString(LastAdEvent) +
            " TotalSuccess: " + std::to_string(TotalSuccess));

        const auto user = UserData();
        const auto config = GameConfig();
        const std::int32_t total = user->totalComplete;
        const std::int32_t fromLevel = config->adShowFromLevel();
        // Applies to forced requests as well. With adShowFromLevel at 3, a total of 2 is refused
        // and a total of 3 passes.
        if (total < fromLevel) {
            LogWarning(
                "[AdsManager] totalComplete/adShowFromLevel " + std::to_string(total) + "/" +
                std::to_string(fromLevel) +
                " --> return --> Please make sure UserData.totalComplete >= GameConfig.adShowFromLevel");
            onSuccess(AdEvent::ShowNotTime, AdType::Inter);
            return;
        }
        // Evaluated before forceToShow is looked at, so a forced request still updates the cached
        // answer and writes the pacing log.
        const bool timeToShow = IsTimeToShowAds();
        if (!forceToShow && !timeToShow) {
            onSuccess(AdEvent::ShowNotTime, AdType::Inter);
            return;
        }
        // Pacing already answers false when ads are off, so this check matters for forced
        // requests, which got past that gate.
        if (IsNotShowAds()) {
            onSuccess(AdEvent::ShowNotTime, AdType::Inter);
            return;
        }
        // Zero or a negative ratio turns this rule off. The +1 keeps the divisor above zero before
        // the first rewarded ad. With a ratio of 5 and no rewarded ad, 4 interstitials give 4.001
        // and pass, while 5 give 5.001 and switch to a rewarded ad. After one rewarded ad the
        // switch comes at 10, since 10.001 / 2 is 5.0005.
        const float ratio = SettingsAds()->ratioInterPerReward;
        if (ratio > 0.0f) {
            const double quotient = (TotalInterSuccess + 0.001) / (TotalRewardSuccess + 1);
            if (quotient >= ratio) {
                Log("[AdsManager] ShowInterstitial RatioInterPerReward " + ShortestText(quotient) + "/" +
                    ShortestText(ratio));
                // The callback is handed over whole, so the caller may get answers typed Reward
                // although it asked for an interstitial. The return matters: the callback and
                // names have been moved from and must not be used again.
                ShowVideoReward(std::move(onSuccess), std::move(placementName), std::move(itemName));
                return;
            }
        }
        RouteRequest(AdType::Inter, onSuccess, std::move(placementName), std::move(itemName),
                     &InterstitialRoute);
    } catch (const std::exception& e) {
        LogException(e);
        onSuccess(AdEvent::ShowFailed, AdType::Inter);
    }
}

// Common last step of both formats: record the request, fill in the names, then run the route.
void AdsManager::RouteRequest(AdType type, const AdResultCallback& onSuccess, std::string placementName,
                              std::string itemName, Route route) {
    // Runs before the defaults are filled in, so the status receives the names as the caller gave
    // them, possibly empty, whereas the route sees "default".
    SetStatus(type, AdEvent::ShowRequest, placementName, itemName, DefaultMediation(), "");
    if (placementName.empty()) {
        placementName = "default";
    }
    if (itemName.empty()) {
        itemName = "default";
    }
    route(onSuccess, placementName, itemName);
}

// Picks one way to show the request according to the default network. Under IRON or MAX, an AdMob
// format that is ready goes first, provided AdMob is listed; the network's own adapter is the last
// resort.
void AdsManager::InterstitialRoute(const AdResultCallback& onSuccess, const std::string& placement,
                                   const std::string& item) {
    AdmobHelper& admob = *instance->admob;
    const auto config = GameConfig();
    const AdMediation m = DefaultMediation();
    if (m == AdMediation::IRON || m == AdMediation::MAX) {
        const bool iron = m == AdMediation::IRON;
        const bool listed = Listed(AdMediation::ADMOB);
        if (listed && admob.InterIsReady()) {
            RouteEvent(AdType::Inter, iron ? "_iron_admob_inter" : "_max_admob_reward", AdType::Inter,
                       AdMediation::ADMOB);
            admob.ShowInterstitial(onSuccess, placement, item);
        } else if (listed && admob.RewardInterIsReady()) {
            RouteEvent(AdType::Inter, iron ? "_iron_admob_reward_inter" : "_max_admob_reward_inter",
                       AdType::Inter, AdMediation::ADMOB);
            admob.ShowRewardedInterstitial(onSuccess, placement, item);
        } else if (listed && admob.BannerInterIsReady()) {
            RouteEvent(AdType::Inter, iron ? "_iron_admob_banner_inter" : "_max_admob_banner_inter",
                       AdType::Inter, AdMediation::ADMOB);
            admob.ShowBannerInterstitial(onSuccess, placement, item, 10.0f);
        } else {
            if (iron) {
                instance->iron->ShowInterstitial(onSuccess, placement, item);
            } else {
                instance->max->ShowInterstitial(onSuccess, placement, item);
            }
            // At most one backup format is started per request. If adUseBackup is on and the
            // interstitial is not initialised, it goes first; once IsInitInter is set, a later
            // request that ends up here can move on to the rewarded interstitial, then to the
            // banner one.
            if (config->adUseBackup && listed && !admob.IsInitInter) {
                InitAdmobFormat(&AdmobHelper::InterInit, "Backup: AdMob interstitial init");
            } else if (config->adUseBackupRewardInter && listed && !admob.IsInitRewardInter) {
                InitAdmobFormat(&AdmobHelper::RewardInterInit, "Backup: AdMob rewarded interstitial init");
            } else if (config->adUseBackupBannerInter && listed && !admob.IsInitBannerInter) {
                InitAdmobFormat(&AdmobHelper::InitBannerInter, "Backup: AdMob banner interstitial init");
            }
        }
        return;
    }
    // AdMob is the default here, so its place in the network list is not checked. A rewarded ad is
    // used only when the config allows it and no interstitial format is ready.
    if (m == AdMediation::ADMOB) {
        if (admob.InterIsReady()) {
            RouteEvent(AdType::Inter, "_max_admob_reward", AdType::Inter, AdMediation::ADMOB);
            admob.ShowInterstitial(onSuccess, placement, item);
        } else if (admob.RewardInterIsReady()) {
            RouteEvent(AdType::Inter, "_max_admob_reward_inter", AdType::Inter, AdMediation::ADMOB);
            admob.ShowRewardedInterstitial(onSuccess, placement, item);
        } else if (admob.BannerInterIsReady()) {
            RouteEvent(AdType::Inter, "_max_admob_banner_inter", AdType::Inter, AdMediation::ADMOB);
            admob.ShowBannerInterstitial(onSuccess, placement, item, 10.0f);
        } else if (interToReward && admob.RewardIsReady()) {
            RouteEvent(AdType::Inter, "_" + ToString(AdType::Reward), AdType::Inter, m);
            admob.ShowVideoRewarded(onSuccess, placement, item);
        } else {
            // Nothing is ready, yet the request still goes to the interstitial method so that the
            // callback is passed on. Only the other two formats are considered as backups here.
            admob.ShowInterstitial(onSuccess, placement, item);
            if (config->adUseBackupRewardInter && !admob.IsInitRewardInter) {
                InitAdmobFormat(&AdmobHelper::RewardInterInit, "Backup: AdMob rewarded interstitial init");
            } else if (config->adUseBackupBannerInter && !admob.IsInitBannerInter) {
                InitAdmobFormat(&AdmobHelper::InitBannerInter, "Backup: AdMob banner interstitial init");
            }
        }
        return;
    }
    LogError("[AdsManager] ShowInterstitial " + ToString(m) + " NOT SUPPORT");
    // The callback runs before the status is set, so code inside it does not yet see this
    // ShowNotAvailable recorded.
    onSuccess(AdEvent::ShowNotAvailable, AdType::Inter);
    SetStatus(AdType::Inter, AdEvent::ShowNotAvailable, placement, item, m, "");
}

// Has no level, pacing or ratio gate, which is why ShowInterstitial can redirect here without
// being refused a second time. A missing instance is answered with ShowNotAvailable, and a caught
// exception with Exception, where the interstitial side reports ShowFailed.
void AdsManager::ShowVideoReward(AdResultCallback onSuccess, std::string placementName,
                                 std::string itemName) {
    try {
        if (!instance) {
            LogError(
                "[AdsManager] AdsManager object not found. Please add the AdsManager object template to the "
                "scene");
            onSuccess(AdEvent::ShowNotAvailable, AdType::Reward);
            return;
        }
        instance->StartRoutine(DOInit());
        AdmobHelper& admob = *instance->admob;
        LogWarning("[AdsManager] ShowVideoReward iron: False max: False admob reward: " +
                   std::string(TF(admob.RewardIsReady())) + " reward inter: " +
                   TF(admob.RewardInterIsReady()) + " LastAdEvent: " + ToString(LastAdEvent));
        // Must be set before RouteRequest, which calls RewardRoute at once, and that reads the
        // flag.
        rewardToInter = GameConfig()->forceRewardToInter;
        RouteRequest(AdType::Reward, onSuccess, std::move(placementName), std::move(itemName), &RewardRoute);
    } catch (const std::exception& e) {
        LogException(e);
        onSuccess(AdEvent::Exception, AdType::Reward);
    }
}

// Mirrors InterstitialRoute with a shorter chain: rewarded, then rewarded interstitial. The banner
// interstitial is never used for a reward request, and a plain interstitial serves only under
// AdMob with rewardToInter set.
void AdsManager::RewardRoute(const AdResultCallback& onSuccess, const std::string& placement,
                             const std::string& item) {
    AdmobHelper& admob = *instance->admob;
    const auto config = GameConfig();
    const AdMediation m = DefaultMediation();
    if (m == AdMediation::IRON || m == AdMediation::MAX) {
        const bool iron = m == AdMediation::IRON;
        const bool listed = Listed(AdMediation::ADMOB);
        if (listed && admob.RewardIsReady()) {
            RouteEvent(AdType::Reward, iron ? "_iron_admob_reward" : "_max_admob_reward", AdType::Inter,
                       AdMediation::ADMOB);
            admob.ShowVideoRewarded(onSuccess, placement, item);
        } else if (listed && admob.RewardInterIsReady()) {
            RouteEvent(AdType::Reward, iron ? "_iron_admob_reward_inter" : "_max_admob_reward_inter",
                       AdType::Inter, AdMediation::ADMOB);
            admob.ShowRewardedInterstitial(onSuccess, placement, item);
        } else {
            if (iron) {
                instance->iron->ShowVideoRewarded(onSuccess, placement, item);
            } else {
                instance->max->ShowVideoRewarded(onSuccess, placement, item);
            }
            // As with interstitials, one backup at most: the rewarded format first, and the
            // rewarded interstitial only if that one is already initialised or adUseBackup is off.
            if (config->adUseBackup && listed && !admob.IsInitReward) {
                InitAdmobFormat(&AdmobHelper::RewardInit, "Backup: AdMob rewarded init");
            } else if (config->adUseBackupRewardInter && listed && !admob.IsInitRewardInter) {
                InitAdmobFormat(&AdmobHelper::RewardInterInit, "Backup: AdMob rewarded interstitial init");
            }
        }
        return;
    }
    if (m == AdMediation::ADMOB) {
        if (admob.RewardIsReady()) {
            RouteEvent(AdType::Reward, "_iron_admob_reward", AdType::Inter, AdMediation::ADMOB);
            admob.ShowVideoRewarded(onSuccess, placement, item);
        } else if (admob.RewardInterIsReady()) {
            RouteEvent(AdType::Reward, "_iron_admob_reward_inter", AdType::Inter, AdMediation::ADMOB);
            admob.ShowRewardedInterstitial(onSuccess, placement, item);
        } else if (rewardToInter && admob.InterIsReady()) {
            RouteEvent(AdType::Reward, "_" + ToString(AdType::Inter), AdType::Inter, m);
            admob.ShowInterstitial(onSuccess, placement, item);
        } else {
            admob.ShowVideoRewarded(onSuccess, placement, item);
            // Checked after the show call, so it sees any change that call made. An uninitialised
            // rewarded format is started whatever the backup switches say; the rewarded
            // interstitial waits until the main format is initialised.
            if (admob.IsInitReward) {
                if (config->adUseBackupRewardInter && !admob.IsInitRewardInter) {
                    InitAdmobFormat(&AdmobHelper::RewardInterInit,
                                    "Backup: AdMob rewarded interstitial init");
                }
            } else {
                InitAdmobFormat(&AdmobHelper::RewardInit, "Backup: AdMob rewarded init");
            }
        }
        return;
    }
    LogError("[AdsManager] ShowVideoReward " + ToString(m) + " NOT SUPPORT");
    SetStatus(AdType::Reward, AdEvent::ShowNotAvailable, placement, item, m, "");
    onSuccess(AdEvent::ShowNotAvailable, AdType::Reward);
}

}  // namespace Base::Ads

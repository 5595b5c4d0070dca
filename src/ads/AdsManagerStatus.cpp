// The mediator's status sink and its reporting: counters, pacing clock, notices, AdMob as backup, the last
// full-screen status, and the analytics and attribution events of every ad state.
#include <algorithm>
#include <vector>

#include "admob/Types.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "analytics/FirebaseManager.h"
#include "analytics/NumberText.h"
#include "analytics/TextCase.h"
#include "appsflyer/AppsFlyer.h"
#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "firebase/Analytics.h"

namespace Base::Ads {
namespace {

bool In(AdType t, std::initializer_list<AdType> set) {
    return std::find(set.begin(), set.end(), t) != set.end();
}

bool In(AdEvent e, std::initializer_list<AdEvent> set) {
    return std::find(set.begin(), set.end(), e) != set.end();
}

std::string Lower(const std::string& s) {
    return ToLowerText(s);
}

// Counts a seen full-screen ad, reports it and saves the data hub.
void CountSeen(AdType t, const std::string& p, const std::string& i, AdMediation m, bool rewarded) {
    // The counters go up before the event is built, so ad_success already includes this ad: with
    // two seen before, in_session is 3. The save comes last to keep the new totals. The user is
    // not checked for null here because SetStatus returns early without one.
    AdsManager::lastTimeShowAd = engine::clock().Now();
    AdsManager::TotalSuccess++;
    const auto user = AdsManager::UserData();
    if (rewarded) {
        AdsManager::TotalRewardSuccess++;
        user->adRewarded(user->adRewarded() + 1);
    } else {
        AdsManager::TotalInterSuccess++;
        user->adInterstitial(user->adInterstitial() + 1);
    }
    AdsManager::LogEvent(t, std::string("ad_success"), AdsManager::ParamsBase(t, p, i, m, "none"));
    DataManager::Save();
}

}  // namespace

// Takes in the state changes of ads from every network. Full-screen types first go through the
// counters, the clock, the notices and the last status; then listeners, analytics and AppsFlyer
// are told, for all types. Without an instance or user data the status is dropped. Exceptions are
// logged and do not reach the caller.
void AdsManager::SetStatus(AdType t, AdEvent e, std::string p, std::string i, AdMediation m, std::string u) {
    if (!instance) {
        return;
    }
    try {
        if (!UserData()) {
            return;
        }
        // Banners and plain rectangles stay out of this block. If they entered it, a banner event
        // could overwrite LastAdEvent while a full-screen ad is running and open the pacing gates
        // too early.
        if (t != AdType::Banner && t != AdType::MRec) {
            // Only the first matching branch runs. The app-open types are missing from this list,
            // so their failures put up no notice.
            if (In(e, {AdEvent::Show, AdEvent::ShowFailed, AdEvent::ShowNoInternet,
                       AdEvent::ShowNotAvailable}) &&
                In(t, {AdType::Inter, AdType::Reward, AdType::InterReward})) {
                ShowNotice(e);
            } else if (e == AdEvent::ShowSuccess &&
                       In(t, {AdType::Inter, AdType::AppOpen, AdType::InterOpen, AdType::MRecInter})) {
                CountSeen(t, p, i, m, false);
            } else if (e == AdEvent::ShowSuccess && In(t, {AdType::Reward, AdType::InterReward})) {
                CountSeen(t, p, i, m, true);
            } else if (e == AdEvent::Close) {
                // Moves the pacing clock from the moment the ad was shown to the moment it ended.
                // With a threshold of 60, an ad that succeeds at second 0 and closes at second 30
                // holds back the next one until second 90, not 60.
                lastTimeShowAd = engine::clock().Now();
                if (In(t, {AdType::Inter, AdType::Reward, AdType::AppOpen, AdType::InterReward,
                           AdType::MRecInter})) {
                    ShowNotice(AdEvent::Close);
                }
            } else if (e == AdEvent::LoadNotAvaiable && m != AdMediation::ADMOB) {
                // Another network has no ad to offer, so AdMob is brought in if it is listed and
                // its helper exists. The failed type's own format is tried first; the rewarded
                // interstitial is the fallback when that format is already initialised, its switch
                // is off, or the type is neither Inter nor Reward.
                const auto list = AdsNetwork();
                if (std::find(list.begin(), list.end(), AdMediation::ADMOB) != list.end() &&
                    instance->admob) {
                    AdmobHelper& admob = *instance->admob;
                    const auto config = GameConfig();
                    if (t == AdType::Inter && config->adUseBackup && !admob.IsInitInter) {
                        InitAdmobFormat(&AdmobHelper::InterInit, "Backup: AdMob interstitial init");
                    } else if (t == AdType::Reward && config->adUseBackup && !admob.IsInitReward) {
                        InitAdmobFormat(&AdmobHelper::RewardInit, "Backup: AdMob rewarded init");
                    } else if (config->adUseBackupRewardInter) {
                        InitAdmobFormat(&AdmobHelper::RewardInterInit,
                                        "Backup: AdMob rewarded interstitial init");
                    }
                }
            }
            // These fields feed IsTimeToShowAds and IsTimeToShowAdOpen, so each status written
            // here can open or close both gates.
            LastAdEvent = e;
            LastAdType = t;
            LastMediation = m;
            Log("----------" + ToString(m) + " " + ToString(t) + " " + ToString(e) + " " + u);
        }
        OnStateChanged.Raise(t, e, p, i);
        LogEvent(t, e, ParamsBase(t, p, i, m, u));
        LogAppsFlyer(t, e, p, i);
    } catch (const std::exception& ex) {
        LogException(ex);
    }
}

// Maps a status to a short message for the player. Statuses without a case, ShowFailed among them,
// show nothing. Errors from the toast are caught here, so the caller's status handling goes on.
void AdsManager::ShowNotice(AdEvent status) {
    try {
        switch (status) {
            case AdEvent::Show:
                AdsToast::ShowLoading("Time to show ADs... please wait!", 3.5f);
                break;
            case AdEvent::Close:
                AdsToast::ShowNotice("Thanks for watching video...!", 1.5f);
                break;
            case AdEvent::ShowNoInternet:
                AdsToast::ShowNotice("Please check your internet connection...!", 1.5f);
                break;
            case AdEvent::ShowNotAvailable:
                AdsToast::ShowNotice("Video not ready, please try again...!", 1.5f);
                break;
            case AdEvent::Exception:
                AdsToast::ShowNotice("Something wrong, please try again...!", 1.5f);
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        LogException(e);
    }
}

// A device without any connection ends in the default case and is reported as "None".
std::string AdsManager::InternetStatus() {
    switch (engine::application().internetReachability) {
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "Wifi";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "Carrier";
        default:
            return "None";
    }
}

// Builds the common parameters of the ad events. The in_session value comes from the TotalSuccess
// counter, while total is the sum from the saved user data: 7 interstitials and 5 rewarded ads
// give 12. Placement, item and id are lowercased so that spelling variants fall together. On an
// exception the result is an empty set, and the event can still be sent.
AnalyticParams AdsManager::ParamsBase(AdType adType, const std::string& placementName,
                                      const std::string& itemName, AdMediation mediation,
                                      const std::string& adUnitId) {
    try {
        const auto user = UserData();
        const std::int64_t inter = user->adInterstitial();
        const std::int64_t rewarded = user->adRewarded();
        return AnalyticParams{
            {"internet", InternetStatus()},
            {"in_session", std::to_string(TotalSuccess)},
            {"session", std::to_string(user->session())},
            {"ad_interstitial", std::to_string(inter)},
            {"ad_rewarded", std::to_string(rewarded)},
            {"total", std::to_string(rewarded + inter)},
            {"ad_platform", ToString(mediation)},
            {"placement", Lower(placementName)},
            {"item", Lower(itemName)},
            {"id", Lower(adUnitId)},
            {"type", ToString(adType)},
        };
    } catch (const std::exception& e) {
        LogException(e);
        LogError("----------" + ToString(mediation) + " " + ToString(adType) + " " + placementName + " " +
                 adUnitId);
        return {};
    }
}

// Joins the lowercased type and event into one name. Firebase treats names as case sensitive, so
// mixed case would split one event into several.
void AdsManager::LogEvent(AdType adType, AdEvent adEvent, std::optional<AnalyticParams> parameters) {
    LogEvent(adType, "ad_" + Lower(ToString(adType)) + "_" + Lower(ToString(adEvent)), std::move(parameters));
}

void AdsManager::LogEvent(AdType adType, const std::string& eventName,
                          std::optional<AnalyticParams> parameters) {
    // Only absent parameters are filled in. An empty set, as ParamsBase returns after an
    // exception, counts as present and is sent as it is.
    if (!parameters) {
        parameters = ParamsBase(adType);
    }
    FirebaseManager::LogEvent(eventName, parameters);
}

void AdsManager::LogEventError(AdType adType, AdEvent adEvent, std::optional<AnalyticParams> parameters) {
    LogEvent(adType, "ad_error_" + Lower(ToString(adType)) + "_" + Lower(ToString(adEvent)),
             std::move(parameters));
}

// Goes straight to FirebaseManager with the load time as its only parameter, written as text with
// one decimal, so 2.34 seconds is sent as "2.3". The common ad parameters are not added.
void AdsManager::LogEventLoadTime(AdType adType, float seconds) {
    FirebaseManager::LogEvent("ad_load_" + Lower(ToString(adType)),
                              AnalyticParams{{"load_time", FixedText(seconds, 1)}});
}

// Reports two moments to AppsFlyer: Show as "eligible" and ShowSuccess as "displayed". A rewarded
// ad thus sends af_rewarded_ad_eligible, then af_rewarded_ad_displayed together with a general
// event named after the type.
void AdsManager::LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                              const std::string& itemName) {
    if (adEvent != AdEvent::Show && adEvent != AdEvent::ShowSuccess) {
        return;
    }
    // The stem becomes part of the event name, so changing one starts a separate event in the
    // reports. Types without a stem send nothing on Show and only the general event on
    // ShowSuccess.
    const char* stem = nullptr;
    switch (adType) {
        case AdType::Inter:
            stem = "inters";
            break;
        case AdType::Reward:
            stem = "rewarded";
            break;
        case AdType::Banner:
            stem = "banner";
            break;
        case AdType::AppOpen:
            stem = "appopen";
            break;
        case AdType::MRec:
            stem = "rectanggle";
            break;
        default:
            break;
    }
    const appsflyer::EventValues values{{"placement", Lower(placementName)},
                                        {"item", Lower(itemName)},
                                        {"internet", Lower(InternetStatus())}};
    if (adEvent == AdEvent::Show) {
        if (stem) {
            appsflyer::SendEvent(std::string("af_") + stem + "_ad_eligible", values);
        }
        return;
    }
    if (stem) {
        // Interstitials have a displayed name without the "_ad" part, although their eligible
        // name, af_inters_ad_eligible, has it.
        const std::string displayed =
            adType == AdType::Inter ? "af_inters_displayed" : std::string("af_") + stem + "_ad_displayed";
        appsflyer::SendEvent(displayed, values);
    }
    appsflyer::SendEvent("ad_" + Lower(ToString(adType)), values);
}

std::string AdsManager::RegexString(const std::string& value) {
    return value.empty() ? std::string() : SnakeCaseText(value);
}

// Reports the revenue of one impression to Firebase and AppsFlyer. The network, unit, format and
// country are read from shared fields, so these must be set before the call.
void AdsManager::LogImpressionData(AdMediation mediation, const std::any& data, const std::string& adUnitId) {
    (void)adUnitId;
    // Only an AdMob value is unpacked here; 12,500 micros become 0.0125. For other data, revenue,
    // currency and networkType keep what was stored in them before.
    if (const auto* value = std::any_cast<admob::AdValue>(&data)) {
        // The SDK pays in micros of the currency unit; every report below speaks currency units.
        revenue = static_cast<double>(value->valueMicros) / 1'000'000.0;
        currency = value->currencyCode;
        networkType = NetworkType::GoogleAdMob;
    }
    try {
        // Before Firebase is initialised its two events are skipped and not kept for later, while
        // the AppsFlyer report below is still sent.
        if (FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized) {
            std::vector<firebase::analytics::Parameter> params{
                {"ad_platform", RegexString(ToString(mediation))},
                {"ad_source", RegexString(ad_network)},
                {"ad_unit_name", RegexString(ad_unit_name)},
                {"ad_format", RegexString(ad_format)},
                {"value", revenue},
                {"currency", currency},
                {"country", country},
                {"lifetime_revenue", lifetime_revenue},
            };
            // Keeps a copy of the latest impression's parameters in a shared list, cleared first
            // so that old entries do not pile up. A parameter must hold a double or a string: with
            // any other type std::get throws, and the rest of this report is lost.
            firebaseParameter.clear();
            for (const auto& p : params) {
                if (const auto* d = std::get_if<double>(&p.value)) {
                    firebaseParameter.emplace_back(p.name, *d);
                } else {
                    firebaseParameter.emplace_back(p.name, std::get<std::string>(p.value));
                }
            }
            firebase::analytics::LogEvent("ad_impression", params);
            firebase::analytics::LogEvent("paid_ad_impression", params);
        }
        // The level comes from the data hub's user when there is one, otherwise from the
        // mediator's own UserData.
        const auto hubUser = DataManager::UserData;
        appsflyer::adrevenue::LogAdRevenue(
            ad_network,
            networkType == NetworkType::GoogleAdMob ? appsflyer::adrevenue::MediationNetwork::GoogleAdMob
                                                    : appsflyer::adrevenue::MediationNetwork::IronSource,
            revenue, currency,
            {{"af_revenue", FixedText(revenue, 8)},
             {"af_currency", currency},
             {"af_level", std::to_string(hubUser ? hubUser->totalPlay() : UserData()->totalPlay())}});
        Log("--------> ad_impression " + ToString(mediation) + " " + ad_network + " " + ad_unit_name + " " +
            ad_format + " " + FixedText(revenue, 8) + " " + currency);
    } catch (const std::exception& e) {
        LogException(e);
    }
}

}  // namespace Base::Ads

// The first-run open ads of the start-up scene: the age gate's medium rectangle and the open interstitial,
// each tried in three tiers of units (HIGH, MEDIUM, ALL); a tier follows only when the one before had no ad.
#include <array>
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMRec.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/startup/AdsSplash.h"
#include "data/GameConfig.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/text/Format.h"

namespace Base::Ads {

namespace {

// The pause before each later tier and after the last interstitial one.
constexpr float kTierWait = 0.25f;
constexpr const char* kPlacement = "ftue_open";

struct Tier {
    const char* name;    // in the log
    const char* item;    // the analytics item
    const char* status;  // the line the player sees
    // A pointer to member, so the tables can be constexpr while the id itself is read from the
    // settings when its tier is tried.
    std::string AdUnitId::*unit;
};

constexpr std::array<Tier, 3> kRectangleTiers{{
    {"HIGH", "ftue_open_high", "Checking... rectangle data...", &AdUnitId::mrecOpenHighUnitId},
    {"MEDIUM", "ftue_open_medium", "Checking... rectangle data again...", &AdUnitId::mrecOpenMediumUnitId},
    {"ALL", "ftue_open_all", "Checking... rectangle data again and again...", &AdUnitId::mrecOpenAllUnitId},
}};
constexpr std::array<Tier, 3> kInterTiers{{
    {"HIGH", "ftue_open_high", "Checking... inter open data...", &AdUnitId::interOpenHighUnitId},
    {"MEDIUM", "ftue_open_medium", "Checking... inter open data again...", &AdUnitId::interOpenMediumUnitId},
    {"ALL", "ftue_open_all", "Checking... inter open data again and again...", &AdUnitId::interOpenAllUnitId},
}};

std::string Remote(const engine::nrbf::Text& text) {
    // Turns a missing text into an empty one, so that TierUnit treats both as "no override".
    return text.value_or("");
}

// The unit of a tier and its log label; the first tier takes the remote override when one is set.
std::pair<std::string, std::string> TierUnit(const Tier& tier, bool first, const engine::nrbf::Text* remote) {
    // The override replaces the HIGH unit and does not come in addition to it: with one set, the
    // order is REMOTE, MEDIUM, ALL. `remote` is null when there is no game config.
    if (first && remote && !Remote(*remote).empty())
        return {Remote(*remote), "REMOTE"};
    return {AdsManager::SettingsAds()->AdmobRecord().*tier.unit, tier.name};
}

// An answer's name in capitals, as the start-up log prints it.
std::string UpperName(AdEvent event) {
    std::string name = ToString(event);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

engine::Routine AdsSplash::IELoadRectangle() {
    const std::string timeOut = engine::text::Format(timeOutLoadAd, "#0.0");
    for (std::size_t tier = 0; tier < kRectangleTiers.size(); ++tier) {
        if (tier > 0) {
            // The pause comes before the check, which leaves a slow answer time to arrive. If HIGH
            // loads, both later turns are skipped and cost 0.5 s together. If HIGH has no ad and
            // MEDIUM loads, only ALL is skipped. A status still at None also stops the search.
            co_await engine::Seconds{kTierWait};
            if (rectangleStatus_ != AdEvent::LoadNotAvaiable)
                continue;  // the wait stands; only a tier without an ad leads to the next
        }
        SetStatusText(kRectangleTiers[tier].status);
        const auto [unit, label] = TierUnit(kRectangleTiers[tier], tier == 0,
                                            gameConfig_ ? &gameConfig_->adMrecOpenUnitId : nullptr);
        AdsManager::LogWarning("MRec is start loading timeOut: " + timeOut + " --> " + label + " " + unit);
        if (tier == 0)
            AdsManager::IsShowBannerRectangleRequest = false;
        // Reset before the load, or the last tier's LoadNotAvaiable would still stand if this one
        // gave no answer and would wrongly open the next tier.
        rectangleStatus_ = AdEvent::None;
        // Tested on each tier that is tried, as the reference may have gone during the waits.
        // Without a rectangle the routine ends here, and DOLoad goes on without the age gate.
        if (!bannerRectangleAd)
            co_return;
        bannerRectangleAd->InitAd(unit);
        co_await bannerRectangleAd->LoadAd(engine::Bind(this, &AdsSplash::OnRectangleLoaded), kPlacement,
                                           kRectangleTiers[tier].item, timeOutLoadAd);
    }
}

void AdsSplash::OnRectangleLoaded(AdmobMRec*, AdEvent event) {
    // This is the value that IELoadRectangle checks before it tries the next tier.
    rectangleStatus_ = event;
    AdsManager::LogWarning("MRec is " + UpperName(event) + "...");
}

engine::Routine AdsSplash::IELoadInterstitial() {
    // With no interstitial in the scene only the short pause is left; bar and status line stay as
    // they are.
    if (!interstitialAd) {
        co_await engine::Seconds{kTierWait};
        co_return;
    }
    SetProcess(0.75f, timeOutLoadAd);
    const std::string timeOut = engine::text::Format(timeOutLoadAd, "#0.0");
    using Handler = void (AdsSplash::*)(AdEvent, AdType);
    // Matched to kInterTiers by index, so both arrays must keep the same length and order. The
    // handlers differ only in the tier name they log.
    constexpr std::array<Handler, 3> handlers{&AdsSplash::OnInterHigh, &AdsSplash::OnInterMedium,
                                              &AdsSplash::OnInterAll};
    for (std::size_t tier = 0; tier < kInterTiers.size(); ++tier) {
        if (tier > 0) {
            co_await engine::Seconds{kTierWait};
            // The same rule as for the rectangle, on interStatus_: a load, another failure or no
            // answer ends the search.
            if (interStatus_ != AdEvent::LoadNotAvaiable)
                continue;
        }
        SetStatusText(kInterTiers[tier].status);
        const auto [unit, label] =
            TierUnit(kInterTiers[tier], tier == 0, gameConfig_ ? &gameConfig_->adInterOpenUnitId : nullptr);
        AdsManager::LogWarning("Interstitial start loading with timeOut: " + timeOut + " --> " + label + " " +
                               unit);
        interStatus_ = AdEvent::None;
        if (!interstitialAd)
            co_return;
        co_await interstitialAd->LoadAd(engine::Bind(this, handlers[tier]), unit, kPlacement,
                                        kInterTiers[tier].item, timeOutLoadAd);
    }
    // Gives the last answer time to arrive before DOLoad moves on to the scene load, where the ad
    // is shown if it is ready.
    co_await engine::Seconds{kTierWait};
}

void AdsSplash::RecordInter(const char* tier, AdEvent event) {
    // Stored before the log line; the tier loop decides by this value alone.
    interStatus_ = event;
    AdsManager::LogWarning(std::string("Interstitial ") + tier + " is " + UpperName(event) + "...");
}

void AdsSplash::OnInterHigh(AdEvent event, AdType) {
    RecordInter("HIGH", event);
}
void AdsSplash::OnInterMedium(AdEvent event, AdType) {
    RecordInter("MEDIUM", event);
}
void AdsSplash::OnInterAll(AdEvent event, AdType) {
    RecordInter("ALL", event);
}

}  // namespace Base::Ads

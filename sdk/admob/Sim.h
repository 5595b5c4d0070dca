// The simulation setting of the stand-in ads SDK: how loads, shows and the start answer, scriptable by tests
// and, for the `house` program, by admob.json in the data folder. Timers run in unscaled frame time, so an
// ad still ends while the game is paused under it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "admob/Types.h"

namespace admob::sim {

struct FormatScript {
    float loadSeconds = 0.5f;  // from the load call to its answer
    float fillRate = 1.0f;     // share of loads that fill, spread evenly (1: every load, 0: none)
    bool neverAnswer = false;  // loads never answer
    bool throwOnLoad = false;  // the load call itself throws (a broken bridge to the platform)
    int errorCode = kErrorNoFill;
    std::string errorMessage = "No fill.";
    bool failShow = false;  // shows fail instead of putting the ad on screen
    std::string failShowMessage = "The ad could not be shown.";
};

struct Settings {
    float initSeconds = 0.1f;   // from Initialize to its answer
    bool initNever = false;     // Initialize never answers
    bool initNotReady = false;  // answers with an adapter that is not ready
    // By Format.
    std::array<FormatScript, 5> formats;
    std::set<std::string> neverAnswerUnits;  // loads of these units never answer
    std::set<std::string> failingUnits;      // loads of these units fail
    float showSeconds = 4.0f;                // an ad on screen closes by itself after this; <= 0: never
    bool rewardOnAutoClose = true;           // a rewarded kind watched to its end earns its reward
    bool recordImpression = true;            // an opened ad records its impression
    std::int64_t paidMicros = 1500;          // paid value of every impression, in micros
    std::string currency = "USD";
    Reward reward;
    bool drawScreen = true;  // put the ad on screen as UI (off: only the timers run)

    FormatScript& of(Format f) { return formats[static_cast<std::size_t>(f)]; }
    const FormatScript& of(Format f) const { return formats[static_cast<std::size_t>(f)]; }
};

// Replaces the whole setting.
void Configure(const Settings& settings);
Settings Current();

// Reads a script file (admob.json) over the defaults; false, with the reason logged, when it is unreadable.
// Keys: initSeconds, initNever, showSeconds, rewardOnAutoClose, paidMicros, currency, neverAnswerUnits,
// failingUnits, and per format ("interstitial", "rewarded", "rewardedInterstitial", "appOpen", "banner")
// an object with loadSeconds, fillRate, neverAnswer, failShow.
bool LoadScript(const std::filesystem::path& file);
// The data folder's admob.json is read once per World, on the SDK's first call in it.
inline constexpr const char* kScriptFileName = "admob.json";

// The ad on screen, if any.
std::optional<Format> Showing();
// The player taps the ad on screen: a rewarded kind earns its reward when `reward`, then it closes.
bool CloseShowing(bool reward = false);
// Initialisation answers waiting for their delay or never coming.
int PendingInitAnswers();

// Joins SDK workers, forgets held answers, the journal and the setting.
void Reset();

}  // namespace admob::sim

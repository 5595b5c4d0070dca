// The ad vocabulary every caller of the ads layer shares: ad kinds, ad events, networks, banner positions
// and the answer callback. Member names go verbatim into analytics names and logs (misspellings included).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"

namespace Base::Ads {

enum class AdType : std::int32_t {
    Inter = 0,
    Reward = 1,
    Banner = 2,
    AppOpen = 3,
    MRec = 4,
    InterReward = 5,
    InterOpen = 6,
    MRecOpen = 7,
    MRecInter = 8,
    InGame = 9,
    Native = 10,
};

enum class AdEvent : std::int32_t {
    None = 0,
    LoadRequest = 1,
    LoadAvaiable = 2,
    LoadNotAvaiable = 3,
    LoadNoInternet = 4,
    LoadTimeOut = 5,
    Offer = 6,
    ShowRequest = 7,
    Show = 8,
    ShowFailed = 9,
    ShowSuccess = 10,
    Click = 11,
    Close = 12,
    Cancel = 13,
    ShowNoInternet = 14,
    ShowNotAvailable = 15,
    ShowNotTime = 16,
    Exception = 17,
};

// The ad networks, used as flags: 5 is IRON with ADMOB, 6 MAX with ADMOB.
enum class AdMediation : std::int32_t {
    NONE = 0,
    IRON = 1,
    MAX = 2,
    ADMOB = 4,
};

enum class BannerPos : std::int32_t {
    None = 0,
    Center = 1,
    TopCenter = 2,
    BottomCenter = 3,
    LeftCenter = 4,
    RightCenter = 5,
};

// Member names; a value outside the table prints as its number.
std::string ToString(AdType type);
std::string ToString(AdEvent event);
std::string ToString(AdMediation mediation);
std::string ToString(BannerPos position);

// The answer of an ad request. Callers bind it to their component (engine::Bind), so an answer that
// arrives after the caller died is skipped; an empty callback is skipped as well.
using AdResultCallback = engine::Delegate<void(AdEvent, AdType)>;

// Calls a stored answer callback. With `drop` the stored one is cleared before the call, so the answer is
// heard once and the callback may store a new one.
template <class Callback, class... Args>
void CallStored(Callback& stored, bool drop, Args... args) {
    Callback callback = stored;
    if (drop)
        stored = {};
    if (callback)
        callback(args...);
}

}  // namespace Base::Ads

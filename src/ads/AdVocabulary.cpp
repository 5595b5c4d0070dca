/*
 * Turns ad enumeration values into text. Types, events and positions use their number as an index
 * into a table, so each table must keep the order of its enumeration and grow with it. Networks
 * are flags, so they are named bit by bit instead.
 */
#include "ads/AdVocabulary.h"

#include <array>
#include <string_view>

namespace Base::Ads {
namespace {

template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& table, std::int32_t v) {
    // The sign is tested before the cast to an unsigned index, so a negative value can't wrap.
    // With 18 events, 17 gives "Exception" and 18 gives "18".
    if (v >= 0 && static_cast<std::size_t>(v) < N) {
        return std::string(table[static_cast<std::size_t>(v)]);
    }
    return std::to_string(v);
}

constexpr std::array<std::string_view, 11> kTypes = {"Inter",     "Reward",      "Banner",    "AppOpen",
                                                     "MRec",      "InterReward", "InterOpen", "MRecOpen",
                                                     "MRecInter", "InGame",      "Native"};
constexpr std::array<std::string_view, 18> kEvents = {
    "None",  "LoadRequest", "LoadAvaiable",   "LoadNotAvaiable",  "LoadNoInternet", "LoadTimeOut",
    "Offer", "ShowRequest", "Show",           "ShowFailed",       "ShowSuccess",    "Click",
    "Close", "Cancel",      "ShowNoInternet", "ShowNotAvailable", "ShowNotTime",    "Exception"};
constexpr std::array<std::string_view, 6> kPositions = {"None",         "Center",     "TopCenter",
                                                        "BottomCenter", "LeftCenter", "RightCenter"};

}  // namespace

std::string ToString(AdType type) {
    return NameAt(kTypes, static_cast<std::int32_t>(type));
}

std::string ToString(AdEvent event) {
    return NameAt(kEvents, static_cast<std::int32_t>(event));
}

std::string ToString(AdMediation mediation) {
    switch (mediation) {
        case AdMediation::NONE:
            return "NONE";
        case AdMediation::IRON:
            return "IRON";
        case AdMediation::MAX:
            return "MAX";
        case AdMediation::ADMOB:
            return "ADMOB";
    }
    // A combination prints as the flag names joined by ", ", as a flags enumeration does.
    const auto v = static_cast<std::int32_t>(mediation);
    std::string out;
    // The bits are tested from low to high, which fixes the order of the names: 5 gives "IRON,
    // ADMOB" and 7 gives "IRON, MAX, ADMOB".
    for (auto [bit, name] : {std::pair{1, "IRON"}, std::pair{2, "MAX"}, std::pair{4, "ADMOB"}}) {
        if (v & bit) {
            out += (out.empty() ? "" : ", ") + std::string(name);
        }
    }
    // The mask ~7 keeps the bits outside the three flags. One such bit makes the whole value print
    // as a number, so 9 gives "9" and not "IRON".
    return (v & ~7) || out.empty() ? std::to_string(v) : out;
}

std::string ToString(BannerPos position) {
    return NameAt(kPositions, static_cast<std::int32_t>(position));
}

}  // namespace Base::Ads

/*
 * Turns formats, positions, errors and response data into text, and works out the size of an
 * anchored adaptive banner. The functions keep no state; AnchoredAdaptive asks MobileAds for the
 * safe width when given kFullWidth.
 */
#include "admob/Types.h"

#include "admob/MobileAds.h"

namespace admob {

// The names equal the per-format keys that LoadScript looks up. A value outside the enum, such as
// one made by a cast, falls through to "unknown".
std::string_view ToString(Format format) {
    switch (format) {
        case Format::Interstitial:
            return "interstitial";
        case Format::Rewarded:
            return "rewarded";
        case Format::RewardedInterstitial:
            return "rewardedInterstitial";
        case Format::AppOpen:
            return "appOpen";
        case Format::Banner:
            return "banner";
    }
    return "unknown";
}

std::string_view ToString(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            return "Center";
        case AdPosition::Custom:
            return "Custom";
    }
    return "Unknown";
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

std::string ResponseInfo::ToString() const {
    return "{ResponseId: " + responseId + ", Adapter: " + adapterClassName + "}";
}

AdSize AdSize::AnchoredAdaptive(int width) {
    // kFullWidth is -1, a marker and not a width, so it must be replaced before the height is
    // worked out.
    const int w = width == kFullWidth ? MobileAds::GetDeviceSafeWidth() : width;
    // Anchored adaptive banners are about 15 % of the width tall, between 50 and 90 dp.
    int h = w * 15 / 100;
    // Width 320 gives 48, raised to 50; 411 gives 61 after the integer division; 800 gives 120,
    // cut to 90.
    h = h < 50 ? 50 : (h > 90 ? 90 : h);
    return {w, h, true};
}

}  // namespace admob

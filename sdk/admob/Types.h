// The stand-in ads SDK's plain values: requests, errors, paid values, rewards, sizes and positions.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace admob {

// The ad formats the SDK serves.
enum class Format { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };
std::string_view ToString(Format format);

struct AdRequest {
    std::map<std::string, std::string> extras;  // e.g. "collapsible" = "bottom"
};

// Why a load or a show failed.
struct AdError {
    int code = 0;
    std::string message;
    std::string domain = "com.admob.standin";

    const std::string& GetMessage() const { return message; }
    int GetCode() const { return code; }
    std::string ToString() const;
};

// Error codes of the stand-in.
inline constexpr int kErrorInternal = 0;
inline constexpr int kErrorInvalidRequest = 1;
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;
inline constexpr int kErrorAlreadyShown = 4;
inline constexpr int kErrorNotReady = 5;
inline constexpr int kErrorAnotherAdShowing = 6;

// What one impression earned: micros of the currency unit (1,000,000 micros = 1 unit).
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;
};

struct Reward {
    std::string type = "reward";
    double amount = 1.0;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName = "StandInAdapter";
    std::string ToString() const;
};

// A banner size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;

    static constexpr int kFullWidth = -1;
    static AdSize Banner() { return {320, 50, false}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    // The anchored adaptive size for the current orientation; kFullWidth takes the device's safe width.
    static AdSize AnchoredAdaptive(int width);
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };
std::string_view ToString(AdPosition position);

}  // namespace admob

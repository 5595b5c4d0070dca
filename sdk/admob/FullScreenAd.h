// The stand-in SDK's full-screen ads: interstitial, rewarded, rewarded interstitial and app-open. A load
// answers once (an ad, an error, or never); a loaded ad shows once, as a full-screen screen labelled as an
// ad, and every show ends in closed or failed. Handlers run on the main thread; clear one by assigning {}.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "admob/Types.h"

namespace admob {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;

    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    // Idempotent; an ad on screen closes.
    void Destroy();
    Format format() const { return format_; }
    const std::string& adUnitId() const { return unitId_; }
    ResponseInfo GetResponseInfo() const { return response_; }

protected:
    FullScreenAd(Format format, std::string unitId);
    void ShowAd(std::function<void(const Reward&)> onReward);

private:
    friend struct AdFactory;
    friend class AdScreen;
    Format format_;
    std::string unitId_;
    ResponseInfo response_;
    bool shown_ = false;
    bool destroyed_ = false;
};

using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

class InterstitialAd : public FullScreenAd {
public:
    using Handler = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, Handler onLoaded);
    void Show() { ShowAd({}); }

private:
    friend struct AdFactory;
    explicit InterstitialAd(std::string unitId) : FullScreenAd(Format::Interstitial, std::move(unitId)) {}
};

class RewardedAd : public FullScreenAd {
public:
    using Handler = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, Handler onLoaded);
    void Show(std::function<void(const Reward&)> onUserEarnedReward) {
        ShowAd(std::move(onUserEarnedReward));
    }

private:
    friend struct AdFactory;
    explicit RewardedAd(std::string unitId) : FullScreenAd(Format::Rewarded, std::move(unitId)) {}
};

class RewardedInterstitialAd : public FullScreenAd {
public:
    using Handler = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, Handler onLoaded);
    void Show(std::function<void(const Reward&)> onUserEarnedReward) {
        ShowAd(std::move(onUserEarnedReward));
    }

private:
    friend struct AdFactory;
    explicit RewardedInterstitialAd(std::string unitId)
        : FullScreenAd(Format::RewardedInterstitial, std::move(unitId)) {}
};

class AppOpenAd : public FullScreenAd {
public:
    using Handler = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, Handler onLoaded);
    void Show() { ShowAd({}); }

private:
    friend struct AdFactory;
    explicit AppOpenAd(std::string unitId) : FullScreenAd(Format::AppOpen, std::move(unitId)) {}
};

}  // namespace admob

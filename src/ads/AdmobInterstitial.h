// A start-up ad view holding one full-screen interstitial of the ads SDK: a load with a time-out and a
// delayed show, every status change reported to the mediator's sink.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace admob {
class InterstitialAd;
struct AdError;
struct AdValue;
}  // namespace admob

namespace Base::Ads {

class AdmobInterstitial : public engine::Behaviour {
public:
    std::string placementName = "default";
    std::string itemName = "default";
    std::string adUnitId;
    AdType adType = AdType::AppOpen;
    AdMediation adMediation = AdMediation::ADMOB;
    std::shared_ptr<admob::InterstitialAd> ad;

    AdEvent status() const { return _status; }
    bool isCanShowAd() const;

    // Ends once the load has answered or `timeOut` seconds of game time have passed.
    engine::Routine LoadAd(AdResultCallback result, std::string unitId, std::string placement = "",
                           std::string item = "", float timeOut = 8.6f);
    // Asks the SDK to show after `delay` and ends at once; the answers come from the ad's events.
    engine::Routine ShowAd(AdResultCallback result, std::string placement, std::string item,
                           float delay = 0.25f);
    void DestroyAd();

protected:
    void SetStatus(AdEvent value);
    void OnDestroy() override;

private:
    void OnLoaded(std::shared_ptr<admob::InterstitialAd> loaded, std::optional<admob::AdError> error,
                  float timeOut);
    // The ad's show events, outside the show routine so that no routine holds a capturing lambda.
    void SubscribeShow();
    void OnPaid(const admob::AdValue& value);
    void OnShown();
    void OnShowFailed(const admob::AdError& error);
    // The caller hears the first outcome only.
    void Answer(AdEvent event, bool clear = true);
    double SecondsSinceRequest() const;

    AdEvent _status = AdEvent::None;
    AdResultCallback onResult_;
    engine::DateTime requestedAt_;
    float loadElapsed_ = 0.0f;  // game time the running load has waited
};

}  // namespace Base::Ads

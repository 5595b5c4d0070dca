// The app-open ad of the ads SDK beside the AdMob adapter: loads when needed and shows within a time-out
// when the player comes back to the game, answering its caller as the ad goes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace admob {
class AppOpenAd;
struct AdError;
struct AdValue;
}  // namespace admob

namespace Base::Ads {

class AdmobAppOpen : public engine::Behaviour {
public:
    static constexpr const char* TAG = "ADMOB APPOPEN ";

    AdType adType = AdType::AppOpen;
    AdMediation mediation = AdMediation::ADMOB;
    std::string appOpenAdUnitId;
    std::string placementName = "app_open";
    std::string itemName = "default";
    std::shared_ptr<admob::AppOpenAd> OpenAd;
    AdResultCallback onResult;

    AdEvent status() const { return _status; }
    void status(AdEvent value);
    bool isReady() const;

    engine::Routine WaitUntilShow(AdResultCallback result, std::string placement, std::string item,
                                  float timeOut = 8.6f);
    engine::Routine DOInitAd();
    engine::Routine DOLoadAd();
    engine::Routine DOShowAd(AdResultCallback result, std::string placement, std::string item = "default");

    void OnClose();
    void OnShowFailed(const admob::AdError& error);
    void OnSuccess();

private:
    void Answer(AdEvent event, bool drop = true);
    void DestroyOpenAd();
    void OnLoaded(std::shared_ptr<admob::AppOpenAd> ad, std::optional<admob::AdError> error);
    void OnPaid(const admob::AdValue& value);
    engine::Routine LoadClock();

    AdEvent _status = AdEvent::None;
    float loadTime_ = 0.0f;
};

}  // namespace Base::Ads

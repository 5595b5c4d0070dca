// A medium-rectangle ad view of the ads SDK (300 x 250 units): a load with a time-out, shown at a screen
// position in the SDK's density-independent units; the age gate's rectangle and the in-game one.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace admob {
class BannerView;
struct AdError;
}  // namespace admob

namespace Base::Ads {

class AdmobMRec;
// (the view, or none after a failure; the outcome)
using MRecCallback = engine::Delegate<void(AdmobMRec*, AdEvent)>;
using AdOffset = std::pair<int, int>;

class AdmobMRec : public engine::Behaviour {
public:
    std::string TAG = "ADMOB MREC";
    BannerPos adPosition = BannerPos::TopCenter;
    AdOffset adPositionOffset{0, 0};
    bool adPositionOffsetScaleRatio = true;
    AdType adType = AdType::MRec;
    std::string placementName = "default";
    std::string itemName = "default";
    std::shared_ptr<admob::BannerView> ad;

    AdEvent status() const { return _status; }
    bool isCanShowAd() const { return _isReady && ad; }

    void ShowAd();
    void ShowAd(BannerPos position, AdOffset offset, bool offsetScaleRatio);
    void HideAd();
    void InitAd(const std::string& unitId = "");
    engine::Routine LoadAd(MRecCallback result = {}, std::string placemenetName = "default",
                           std::string item = "default", float timeOut = 5.0f);
    engine::Routine LoadAd(MRecCallback result, BannerPos position, AdOffset offset, bool offsetScaleRatio,
                           std::string placement = "default", std::string item = "default",
                           float timeOut = 5.0f);
    void DestroyAd();

    // Throws "Ad NULL" without a view.
    static void SetAdCustomPosition(admob::BannerView* view, BannerPos position, AdOffset offset);
    static AdOffset GetAdCustomPosition(BannerPos position, AdOffset offset);
    // The screen's longer side over its shorter side.
    static float ScreenRatio();

    void Log(const std::string& message) const;
    void LogWarning(const std::string& message) const;
    void LogError(const std::string& message) const;
    void LogException(const std::exception& e) const;

protected:
    // Fills an empty unit from the settings; the SDK's test unit while the test switch is on.
    const std::string& rectangleAdUnitId();
    void rectangleAdUnitId(std::string value) { _rectangleAdUnitId = std::move(value); }
    void SetStatus(AdEvent value);
    void SetReady(bool ready) { _isReady = ready; }
    void OnDestroy() override;

private:
    void OnLoaded(float timeOut);
    void OnLoadFailed(const admob::AdError& error, float timeOut);
    void Answer(AdmobMRec* view, AdEvent event, bool clear = true);
    std::string SecondsOf(float timeOut) const;

    std::string _rectangleAdUnitId;
    AdEvent _status = AdEvent::None;
    bool _isReady = false;
    MRecCallback onResult_;
    engine::DateTime requestedAt_;
};

}  // namespace Base::Ads

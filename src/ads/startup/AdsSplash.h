// The start-up scene's one component: brings the service layer up in order (save file, tracking consent,
// ads SDK, analytics and remote configuration, first-run open ads with the age gate, ads mediator) and
// then loads and activates the next scene, telling the player where it is with a progress bar and a line.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdVocabulary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Base {
class GameConfig;
class UserData;
}  // namespace Base

namespace Base::Ads {

class AdmobInterstitial;
class AdmobMRec;

class AdsSplash : public engine::Behaviour {
public:
    static constexpr const char* TAG = "AD SPLASH ";
    static constexpr const char* kShowInterstitialKey = "isShowInterstitial";
    static constexpr const char* kShowBannerKey = "isShowBanner";
    static constexpr const char* kConsentKey = "consentIsOn";
    static constexpr float kSdkInitWait = 2.5f;
    // The age gate accepts these ages; the confirm button offers itself up to kConfirmMaxAge.
    static constexpr int kMinAge = 9;
    static constexpr int kMaxAge = 59;
    static constexpr int kConfirmMaxAge = 49;

    // --- Scene values -----------------------------------------------------------------------------
    engine::LoadMode loadMode = engine::LoadMode::Single;
    std::int32_t loadSceneIndex = 1;
    std::string loadSceneName;
    engine::Ref<AdmobInterstitial> interstitialAd;
    engine::Ref<AdmobMRec> bannerRectangleAd;
    engine::Ref<engine::ui::Slider> processLoading;
    engine::Ref<engine::ui::Text> textStatus;
    bool isToUpperCase = false;
    float timeOutLoadAd = 6.8f;
    engine::Ref<engine::SceneObject> splashScreen;
    engine::Ref<engine::SceneObject> actionScreen;
    float autoCloseTime = 30.0f;
    engine::Ref<engine::ui::Button> yearPrevButton;
    engine::Ref<engine::ui::Text> yearPrevButtonContent;
    engine::Ref<engine::ui::Button> yearNextButton;
    engine::Ref<engine::ui::Text> yearNextButtonContent;
    engine::Ref<engine::ui::Text> yearSelectContent;
    engine::Ref<engine::ui::Button> yearConfirmButton;
    std::int32_t tempAge = 0;
    engine::Ref<engine::SceneObject> consentNotice;
    engine::Ref<engine::ui::Toggle> igreeToogle;
    engine::Ref<engine::ui::Button> privacyPolicyButton;

    AdsSplash();

    // --- Preferences ------------------------------------------------------------------------------
    static bool isShowInterstitial();
    static void isShowInterstitial(bool);  // counts one more shown open interstitial
    static bool isShowBanner();
    static void isShowBanner(bool);  // the age gate counts as passed
    bool consentIsOn() const { return _consentIsOn; }
    void consentIsOn(bool value);
    std::int32_t yearSelected() const { return _yearSelected; }
    void yearSelected(std::int32_t year);

    // --- Status line and progress -------------------------------------------------------------------
    void SetStatusText(const std::string& value);
    void SetProcess(float value, float durationTime = 0.0f);

    // --- Routines ---------------------------------------------------------------------------------
    engine::Routine DOLoad();
    engine::Routine IELoadGameScene();
    engine::Routine IEAutoCloseAndLoadGame(float length);
    engine::Routine IELoadRectangle();
    engine::Routine IELoadInterstitial();

    // Handlers of the age-gate controls.
    void OnYearPrev();
    void OnYearNext();
    void OnConfirm();
    void OnConsentChanged(bool on);
    void OnPrivacyPolicy();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetUpAgeGate();
    void LogAndShow(const std::string& log, const std::string& shown);
    void WriteStatus(const std::string& value);
    void OnOpenInterShown(AdEvent event, AdType type);
    void OnRectangleLoaded(AdmobMRec* view, AdEvent event);
    void OnInterHigh(AdEvent event, AdType type);
    void OnInterMedium(AdEvent event, AdType type);
    void OnInterAll(AdEvent event, AdType type);
    void RecordInter(const char* tier, AdEvent event);
    void ShowConfirm(bool shown);

    std::int32_t _yearSelected = 0;
    std::int32_t acceptedAge_ = 0;  // the age of the last accepted pick; 0 before one
    bool _consentIsOn = false;
    std::string privacyLink_;
    std::shared_ptr<Base::UserData> userData_;
    std::shared_ptr<Base::GameConfig> gameConfig_;
    AdEvent rectangleStatus_ = AdEvent::None;
    AdEvent interStatus_ = AdEvent::None;
    AdEvent openShowStatus_ = AdEvent::None;
    // The ads SDK's start may answer on another thread, or after this component is gone.
    std::shared_ptr<std::atomic<bool>> sdkLoading_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Base::Ads

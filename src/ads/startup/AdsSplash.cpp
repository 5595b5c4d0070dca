/*
 * Drives the loading screen from its first frame to the activation of the next scene. OnStart
 * resets the screen and starts DOLoad, which awaits one service after another, settles the ad wait
 * and then takes one of four ways: no ads for a paying player, the age gate, the open
 * interstitial, or a plain pause. IELoadGameScene loads the next scene, holds it back while a
 * ready interstitial is shown, and then lets it activate. The ad routines read timeOutLoadAd,
 * userData_ and gameConfig_, so DOLoad has to fill these before it starts them.
 */
#include "ads/startup/AdsSplash.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Base/MainThreadDispatcher.h"
#include "admob/MobileAds.h"
#include "ads/ATTHelper.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMRec.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "analytics/FirebaseRemote.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "data/UserData.h"
#include "engine/core/BindWith.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Base::Ads {

namespace {
constexpr float kStep = 0.125f;      // the scene load's polling step
constexpr float kShortWait = 0.25f;  // the pauses between stages
constexpr float kBarStep = 0.5f;     // the last three progress moves

// A remote wait beyond this would hold the player on the loading screen.
constexpr float kLongestOpenAdWait = 30.0f;

// The remote open-ad wait when it is above 0; one that is not finite or beyond the bound is refused with a
// warning, and `fallback` stands.
float OpenAdWait(float remote, float fallback) {
    // The finite check comes first because a NaN compares false with the bound and would slip past
    // it. With a fallback of 6.8, a remote 45 is refused with the warning and gives 6.8, while 10
    // is taken as 10.
    if (!std::isfinite(remote) || remote > kLongestOpenAdWait) {
        engine::Log::Warning(std::string(AdsSplash::TAG) + "timeToWaitOpenAd " +
                             engine::text::ToString(remote) + " is out of range (up to " +
                             engine::text::ToString(kLongestOpenAdWait) + " s); the wait stays " +
                             engine::text::ToString(fallback) + " s");
        return fallback;
    }
    // Zero or a negative number counts as "not set" and takes the fallback without a warning.
    return remote > 0.0f ? remote : fallback;
}

std::string Upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for a negative char, which bytes
    // above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

// The picker opens on a year 16 years back: in 2026 it starts at 2010.
AdsSplash::AdsSplash() : _yearSelected(engine::clock().Now().Year() - 16) {}

// --- Preferences -----------------------------------------------------------------------------------

bool AdsSplash::isShowInterstitial() {
    // The stored number counts shown ads, and the limit falls back to 1 while no game config is
    // loaded. With a limit of 3 and 2 stored the answer is still true; one more show makes it 3
    // and the answer false. A limit of 0 turns the ad off from the start.
    auto config = DataManager::GameConfig;
    const int limit = config ? config->adShowInterFTUE : 1;
    return engine::prefs().GetInt(kShowInterstitialKey, 0) < limit;
}

void AdsSplash::isShowInterstitial(bool) {
    // The argument is not read: a call adds one whatever it passes. Saving at once keeps the count
    // if the game is closed right after the ad.
    engine::prefs().SetInt(kShowInterstitialKey, engine::prefs().GetInt(kShowInterstitialKey, 0) + 1);
    engine::prefs().Save();
}

bool AdsSplash::isShowBanner() {
    // Only a count of zero passes, so the first call of the setter below ends the age gate for
    // later runs as well.
    return engine::prefs().GetInt(kShowBannerKey, 0) == 0;
}

void AdsSplash::isShowBanner(bool) {
    engine::prefs().SetInt(kShowBannerKey, engine::prefs().GetInt(kShowBannerKey, 0) + 1);
    engine::prefs().Save();
}

// --- Status line and progress ----------------------------------------------------------------------

void AdsSplash::SetStatusText(const std::string& value) {
    // Through the dispatcher, so that an SDK answer on any thread may call it.
    MainThreadDispatcher::Enqueue(
        std::function<void()>(engine::BindWith<void()>(this, &AdsSplash::WriteStatus, value)));
}

void AdsSplash::WriteStatus(const std::string& value) {
    // Checked here and not in SetStatusText, because the text may have been hidden or removed by
    // the time the queued call runs. The line is then dropped.
    if (!textStatus || !textStatus->isActiveAndEnabled())
        return;
    textStatus->SetText(isToUpperCase ? Upper(value) : value);
}

void AdsSplash::SetProcess(float value, float durationTime) {
    if (!processLoading)
        return;
    // The running move is stopped first, or two tweens would write the same slider and the bar
    // would jump between their values.
    engine::tween::Kill(processLoading.get());
    if (durationTime > 0.0f) {
        engine::tween::Value(*processLoading, value, durationTime);
    } else {
        processLoading->SetValue(value);
    }
}

void AdsSplash::LogAndShow(const std::string& log, const std::string& shown) {
    engine::Log::Info(log);
    SetStatusText(shown);
}

// --- Lifecycle ---------------------------------------------------------------------------------------

void AdsSplash::OnStart() {
    if (splashScreen)
        splashScreen->SetActive(true);
    if (actionScreen)
        actionScreen->SetActive(false);
    // The bar is set to zero before DOLoad starts, since DOLoad's first step already begins the
    // move to 0.25.
    SetProcess(0.0f);
    SetStatusText("Loading please wait...!");
    SetUpAgeGate();
    StartRoutine("DOLoad", DOLoad());
}

void AdsSplash::OnDestroy() {
    if (processLoading)
        engine::tween::Kill(processLoading.get());
    if (interstitialAd)
        interstitialAd->DestroyAd();
    if (bannerRectangleAd)
        bannerRectangleAd->DestroyAd();
    AdsManager::InitBanner();
}

// --- The bring-up ------------------------------------------------------------------------------------

engine::Routine AdsSplash::DOLoad() {
    // Starts from the scene's value, 6.8 by default, and is corrected below once the remote values
    // are in.
    float t = timeOutLoadAd;
    SetProcess(0.25f, t);
    LogAndShow("Data manager initialize....", "Data manager initialize...");
    co_await DataManager::DOLoad();

    LogAndShow("Checking ATT...", "Checking ATT...");
    co_await ATTHelper::DOCheckATT();

    LogAndShow("Admob initialize...", "Admob initialize...");
    // Raised before Initialize is called: an answer that came at once would otherwise be
    // overwritten by this true, and the loop below would wait its full time for nothing.
    sdkLoading_->store(true);
    std::shared_ptr<std::atomic<bool>> loading = sdkLoading_;
    // The answer reads the mediator's statics: it belongs on the main thread.
    admob::MobileAds::RaiseEventsOnMainThread(true);
    // The lambda captures the shared flag and not `this`, so an answer that comes after the
    // component is destroyed still writes to live memory.
    admob::MobileAds::Initialize([loading](const admob::InitializationStatus& status) {
        loading->store(false);
        AdsManager::Log(std::string(TAG) + "Initialize: DONE " + status.ToString());
    });
    float elapsed = 0.0f;
    // Waits at most kSdkInitWait, 2.5 s of added frame deltas. When that runs out, the start-up
    // goes on without the SDK's answer.
    while (sdkLoading_->load() && elapsed < kSdkInitWait) {
        elapsed += engine::time().delta;
        co_await engine::NextFrame{};
    }

    // Read only now, after DataManager::DOLoad has finished; the ad routines use these copies.
    userData_ = DataManager::UserData;
    gameConfig_ = DataManager::GameConfig;
    LogAndShow("Firebase Manager initialize...", "Firebase Manager initialize...");
    co_await FirebaseRemote::Init();
    LogAndShow("Firebase manager geting remote config...", "Firebase manager geting remote config...");
    co_await FirebaseRemote::Get();

    if (gameConfig_)
        t = OpenAdWait(gameConfig_->timeToWaitOpenAd(), t);
    // A player whose adInterstitial is 0 gets twice the wait: 6.8 s becomes 13.6 s. The doubling
    // follows the range check, so a remote 30 can end up as 60.
    if (userData_ && userData_->adInterstitial() == 0)
        t *= 2.0f;
    // Written back because IELoadRectangle and IELoadInterstitial take their time-out from the
    // member, not from `t`.
    timeOutLoadAd = t;

    // No open ad is requested on this way. The bar still takes half the wait, 3.4 s of 6.8, before
    // the scene load starts.
    if (userData_ && (userData_->isVIP() || userData_->isRemovedAds())) {
        SetProcess(0.75f, t * 0.5f);
        co_await engine::Seconds{t * 0.5f};
        co_await IELoadGameScene();
        co_return;
    }
    if (isShowBanner()) {
        SetProcess(0.5f, t);
        co_await IELoadRectangle();
    }
    co_await engine::Seconds{kShortWait};
    if (bannerRectangleAd && bannerRectangleAd->isCanShowAd()) {
        if (splashScreen)
            splashScreen->SetActive(false);
        if (actionScreen)
            actionScreen->SetActive(true);
        co_await engine::Seconds{kShortWait};
        // Started beside this routine instead of awaited, so the interstitial loads while the
        // player is busy with the age gate.
        StartRoutine("IELoadInterstitial", IELoadInterstitial());
        bannerRectangleAd->ShowAd();
        FirebaseManager::LogEvent("year_confirm_show");
        co_await IEAutoCloseAndLoadGame(autoCloseTime);
        // Leaving here keeps the branches below from loading the scene a second time.
        co_return;
    }
    if (isShowInterstitial()) {
        // Awaited this time: there is no age gate to cover the loading, and IELoadGameScene needs
        // the result to decide on a show.
        co_await IELoadInterstitial();
        co_await IELoadGameScene();
        co_return;
    }
    SetProcess(0.75f, t * 0.5f);
    co_await engine::Seconds{t * 0.5f};
    co_await IELoadGameScene();
}

engine::Routine AdsSplash::IELoadGameScene() {
    if (bannerRectangleAd)
        bannerRectangleAd->DestroyAd();
    AdsManager::Log("DOLoadGameScene");
    if (splashScreen)
        splashScreen->SetActive(true);
    if (actionScreen)
        actionScreen->SetActive(false);
    SetProcess(0.85f, kBarStep);
    SetStatusText("Ads manager init...");
    FirebaseManager::LogEvent("ad_manganger_init");
    co_await AdsManager::DOInit();
    co_await engine::EndOfFrame{};

    SetProcess(0.9f, kBarStep);
    SetStatusText("Loading game scene...");
    FirebaseManager::LogEvent("load_scene_game");
    engine::SceneManager& sm = engine::scenes();
    // The name wins when one is set; the build index is used only for an empty name.
    std::shared_ptr<engine::AsyncOperation> op = loadSceneName.empty()
                                                     ? sm.LoadSceneAsync(loadSceneIndex, loadMode)
                                                     : sm.LoadSceneAsync(loadSceneName, loadMode);
    // Without an operation there is nothing to wait for, so the routine ends and the loading
    // screen stays up with the error line.
    if (!op) {
        SetStatusText("GAME SCENE - Couldn't be loaded!");
        engine::Log::Error(
            std::string(TAG) + "the next scene (" +
            (loadSceneName.empty() ? "build index " + std::to_string(loadSceneIndex) : loadSceneName) +
            ") is not in the build's scene list");
        co_return;
    }
    // Holding activation keeps the splash in place for the interstitial. The wait below therefore
    // stops at 0.9 and not at completion.
    op->allowSceneActivation = false;
    while (op->progress < 0.9f) co_await engine::Seconds{kStep};

    const bool canShow = interstitialAd && interstitialAd->isCanShowAd();
    AdsManager::LogWarning(std::string("Interstitial try show IsCanShowAd ") + (canShow ? "True" : "False"));
    if (canShow) {
        // Cleared so that the log line after the show reports this attempt's answer; None there
        // means that no answer came.
        openShowStatus_ = AdEvent::None;
        co_await interstitialAd->ShowAd(engine::Bind(this, &AdsSplash::OnOpenInterShown), "ftue_open",
                                        "ftue_try_show", kShortWait);
        co_await engine::Seconds{kStep};
        AdsManager::LogWarning("Interstitial timeOut --> try show: " + ToString(openShowStatus_));
    }
    SetProcess(1.0f, kBarStep);
    SetStatusText("Active game scene...");
    // Released only after the show attempt, or the next scene could take over while the ad is
    // still up.
    op->allowSceneActivation = true;
    while (!op->isDone) co_await engine::Seconds{kStep};
    if (loadSceneName.empty()) {
        sm.SetActiveScene(loadSceneIndex);
    } else {
        sm.SetActiveScene(loadSceneName);
    }
}

void AdsSplash::OnOpenInterShown(AdEvent event, AdType) {
    openShowStatus_ = event;
    // Only a successful show uses up the allowance, so a failed one leaves the count as it was for
    // the next run.
    if (event == AdEvent::ShowSuccess)
        isShowInterstitial(true);
}

}  // namespace Base::Ads

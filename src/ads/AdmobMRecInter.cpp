/*
 * Wraps the rectangle ad in a panel that behaves like an interstitial: fade in, load if needed,
 * count down, then let the player close it. CheckToShow stores the request and starts Show;
 * OnCountdownDone reveals the close button, and Close fades out into OnClosed, which answers the
 * caller. A pointer capture taken in Show keeps taps from the game until the panel is closed and
 * the last press is released.
 */
#include "ads/AdmobMRecInter.h"

#include "ads/AdsManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Base::Ads {

namespace {
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.125f;
constexpr float kShortLoadTimeOut = 5.0f;
}  // namespace

void AdmobMRecInter::OnStart() {
    if (content)
        content->sceneObject().SetActive(false);
    if (closeButton) {
        closeButton->sceneObject().SetActive(false);
        closeButton->onClick.AddListener(engine::Bind(this, &AdmobMRecInter::Close));
    }
}

void AdmobMRecInter::SetCountdownText(const std::string& text) {
    if (timeEnableCloseStatus)
        timeEnableCloseStatus->SetText(text);
}

void AdmobMRecInter::CheckToShow(AdResultCallback callback, std::string placement, std::string item,
                                 std::int32_t closeTime) {
    placementName = std::move(placement);
    itemName = std::move(item);
    timeEnableClose = closeTime;
    SetCountdownText("AD is loading...");
    if (closeButton)
        closeButton->sceneObject().SetActive(false);
    // Stored before the routine starts and called in OnClosed, when the panel has finished fading
    // out.
    onShowSuccess = std::move(callback);
    StartRoutine("Show", Show());
}

engine::Routine AdmobMRecInter::Show() {
    // Taps are read from the pointer itself, before the UI and the colliders, so none reaches the task.
    up_ = true;
    // The Ref turns empty when this object is destroyed, so a capture that outlives it takes no
    // more events.
    capture_ = world().Service<engine::Input>().Capture(
        [self = engine::Ref<AdmobMRecInter>(this)](const engine::PointerEvent& e) {
            return self && self->TakePointer(e);
        });
    if (content) {
        // Stops a fade still running on the panel, so that two do not drive the same alpha.
        engine::tween::Kill(content.get());
        content->SetAlpha(0.0f);
        content->sceneObject().SetActive(true);
        engine::tween::Fade(*content, 1.0f, kFadeIn).SetUpdate(true);
    }
    if (isCanShowAd()) {
        co_await engine::Seconds{0.25f};
    } else {
        // The empty callback is enough because Show just waits for the load to end; success,
        // failure and time-out all lead on to the countdown.
        co_await LoadAd({}, "default", "default", kShortLoadTimeOut);
    }
    ShowAdAndCountdownToClose();
    // Matters when no view exists, as ShowAd then returns before setting a status; otherwise the
    // equal value is dropped.
    SetStatus(AdEvent::Show);
    AdsManager::PauseApp(true);
}

void AdmobMRecInter::ShowAdAndCountdownToClose() {
    SetCountdownText("AD is loading...");
    AdmobMRec::ShowAd();
    // The id set below lets a new countdown stop the one before it.
    engine::tween::Kill(instanceId());
    // The same number is start value and duration: 5 runs from 5 to 0 in five seconds.
    engine::tween::FromTo<std::int32_t>(*this, timeEnableClose, 0, static_cast<float>(timeEnableClose),
                                        [this](const std::int32_t& s) { OnCountdown(s); })
        .SetUpdate(true)
        .SetId(instanceId())
        .OnComplete(engine::Bind(this, &AdmobMRecInter::OnCountdownDone));
}

void AdmobMRecInter::OnCountdown(std::int32_t secondsLeft) {
    // 2 still reads "2 seconds remaining"; 1 and 0 already show the thanks.
    SetCountdownText(secondsLeft <= 1 ? "Thanks for watching"
                                      : std::to_string(secondsLeft) + " seconds remaining");
}

void AdmobMRecInter::OnCountdownDone() {
    SetCountdownText("Thanks for watching");
    SetStatus(AdEvent::ShowSuccess);
    if (closeButton)
        closeButton->sceneObject().SetActive(true);
}

void AdmobMRecInter::Close() {
    // Read before HideAd, which sets the status to Close and would hide a finished countdown.
    outcome_ = status() == AdEvent::ShowSuccess ? AdEvent::ShowSuccess : AdEvent::Close;
    HideAd();
    // Without a panel there is no fade to call OnClosed at its end, so it is called directly.
    if (!content) {
        OnClosed();
        return;
    }
    engine::tween::Kill(content.get());
    engine::tween::Fade(*content, 0.0f, kFadeOut)
        .SetUpdate(true)
        .OnComplete(engine::Bind(this, &AdmobMRecInter::OnClosed));
}

void AdmobMRecInter::OnClosed() {
    up_ = false;
    if (!pressed_)
        capture_.Reset();  // else its release still belongs to the panel
    AdsManager::PauseApp(false);
    // Passes the outcome saved in Close, because the status no longer tells it. The app is resumed
    // first, so the callback runs in an unpaused game.
    CallStored(onShowSuccess, true, outcome_, adType);
    if (content)
        content->sceneObject().SetActive(false);
}

// Returning true claims the event. A press is claimed while the panel is up, and its moves and
// release stay claimed even if the panel closes in between.
bool AdmobMRecInter::TakePointer(const engine::PointerEvent& e) {
    switch (e.kind) {
        case engine::PointerEvent::Kind::Press:
            if (!up_)
                return false;
            pressed_ = true;
            pressedClose_ = OnCloseButton(e.position);
            return true;
        case engine::PointerEvent::Kind::Move:
            return up_ || pressed_;
        case engine::PointerEvent::Kind::Release:
            if (!pressed_)
                return up_;
            // Cleared before the button is pressed: Close may run OnClosed at once, which drops
            // the capture only when no press is held.
            pressed_ = false;
            // Acts like a normal button: press and release must both land on it, so sliding off
            // cancels the tap.
            if (up_ && pressedClose_ && OnCloseButton(e.position))
                closeButton->Press();
            // The panel closed while the finger was down, so OnClosed left the capture in place
            // for this release to drop.
            if (!up_)
                capture_.Reset();
            return true;
    }
    return false;
}

// The topmost UI under the point is the close button or part of it.
bool AdmobMRecInter::OnCloseButton(engine::Vector2 screen) const {
    if (!closeButton)
        return false;
    const auto hits = engine::ui::EventSystem::Of(world()).RaycastAll(screen);
    if (hits.empty())
        return false;
    const engine::SceneObject* target = &closeButton->sceneObject();
    // Starts at the front hit and climbs its parents, so a label inside the button counts, while
    // something drawn over the button blocks it.
    for (const engine::SceneObject* o = hits.front().object.get(); o; o = o->parentObject())
        if (o == target)
            return true;
    return false;
}

}  // namespace Base::Ads

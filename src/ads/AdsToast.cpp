/*
 * Shows a short message over the scene and takes it away when its time is up. The static calls go
 * to the live toast, whose Show hands ShowRoutine to the main-thread dispatcher. That routine
 * turns the content on, writes the text, fades it in and starts AutoHide, which counts elapsedTime
 * down and then calls Hide. Hide fades out and OnHidden switches the content off. A new message
 * resets the shared elapsedTime and replaces the countdown that is running.
 */
#include "ads/AdsToast.h"

#include <algorithm>
#include <cctype>

#include "Base/MainThreadDispatcher.h"
#include "ads/AdsManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Base::Ads {

namespace {
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.125f;
}  // namespace

engine::Ref<AdsToast> AdsToast::instance;

void AdsToast::ShowNotice(const std::string& text, float durationAutoHide) {
    if (!instance) {
        AdsManager::LogWarning("AdsToast NULL");
        return;
    }
    instance->Show(text, durationAutoHide, false);
}

void AdsToast::ShowLoading(const std::string& text, float durationAutoHide) {
    if (!instance) {
        AdsManager::LogWarning("AdsToast NULL");
        return;
    }
    instance->Show(text, durationAutoHide, true);
}

void AdsToast::HideLoading() {
    if (!instance) {
        AdsManager::LogWarning("AdsToast NULL");
        return;
    }
    // The countdown is stopped first, so it cannot call Hide a second time later.
    instance->StopAllRoutines();
    instance->Hide();
}

void AdsToast::OnCreate() {
    instance = this;
    // References left unset are filled in a chain: the first child gives the transform, the
    // transform gives the object, and the object gives the canvas group. The order matters, since
    // each step reads the one before.
    if (!contentTransform && sceneObject().transform().childCount() > 0)
        contentTransform = &sceneObject().transform().GetChild(0);
    if (!content && contentTransform)
        content = &contentTransform->sceneObject();
    if (!canvasGroup && content)
        canvasGroup = content->GetComponent<engine::ui::CanvasGroup>();
    if (canvasGroup)
        canvasGroup->SetAlpha(0.0f);
    if (content)
        content->SetActive(false);
    if (loadingSlider)
        loadingSlider->SetValue(0.0f);
}

void AdsToast::Show(const std::string& text, float duration, bool loading) {
    if (text.empty())
        return;
    if (loadingObject)
        loadingObject->SetActive(loading);
    if (!MainThreadDispatcher::IsExist())
        return;
    // If queuing throws, a fresh routine is started on the toast itself, so the message still
    // appears.
    try {
        MainThreadDispatcher::Enqueue(ShowRoutine(text, duration));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "[AdsToast]");
        StartRoutine(ShowRoutine(text, duration));
    }
}

// The text is taken by value because the routine outlives the call that passed it in.
engine::Routine AdsToast::ShowRoutine(std::string text, float duration) {
    elapsedTime = duration;
    co_await engine::EndOfFrame{};
    if (content)
        content->SetActive(true);
    // A failure while writing the text is logged and the fade-in still goes ahead.
    try {
        if (message && message->isActiveAndEnabled()) {
            if (isToUpperCase)
                std::transform(text.begin(), text.end(), text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            message->SetText(text);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "[AdsToast]");
    }
    co_await engine::EndOfFrame{};
    if (canvasGroup) {
        // A fade still in flight is removed, so that two tweens do not pull the alpha in different
        // directions.
        engine::tween::Kill(canvasGroup.get());
        engine::tween::Fade(*canvasGroup, 1.0f, kFadeIn).SetUpdate(true);
    }
    // Ends an earlier AutoHide; two of them would both subtract from elapsedTime and halve the
    // display time.
    StopAllRoutines();
    StartRoutine("AutoHide", AutoHide());
}

engine::Routine AdsToast::AutoHide() {
    while (elapsedTime > 0.0f) {
        const float dt = engine::time().delta;
        elapsedTime -= dt;
        // The bar moves by the frame time divided by the time left: with 1.0 s left and a frame of
        // 0.1 s it gains 0.1 / 0.9, about 0.11. The check above zero keeps the last frame from
        // dividing by zero or stepping backwards.
        if (loadingSlider && loadingSlider->isActiveAndEnabled() && elapsedTime > 0.0f)
            loadingSlider->SetValue(loadingSlider->value() + dt / elapsedTime);
        co_await engine::NextFrame{};
    }
    Hide();
}

void AdsToast::Hide() {
    // Hiding a toast that is already off does nothing.
    if (!content || !content->activeSelf())
        return;
    if (!canvasGroup) {
        OnHidden();
        return;
    }
    engine::tween::Complete(canvasGroup.get());
    engine::tween::Fade(*canvasGroup, 0.0f, kFadeOut)
        .SetUpdate(true)
        .OnComplete(engine::Bind(this, &AdsToast::OnHidden));
}

void AdsToast::OnHidden() {
    // The slider is reset before the content goes off, because a slider inside the content would
    // no longer count as active afterwards and would keep its old value.
    if (loadingSlider && loadingSlider->isActiveAndEnabled()) {
        engine::tween::Kill(loadingSlider.get());
        loadingSlider->SetValue(0.0f);
    }
    if (content)
        content->SetActive(false);
}

}  // namespace Base::Ads

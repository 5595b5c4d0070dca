// The medium rectangle shown as a full-screen panel: fades in, counts down before its close button
// appears, and answers its caller with the outcome when closed (the banner interstitial). It takes the
// pointer while it is up: a press on it never reaches the colliders under it, up to and including its
// release.
#pragma once

#include <cstdint>
#include <string>

#include "ads/AdmobMRec.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/input/PointerEvent.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace Base::Ads {

class AdmobMRecInter : public AdmobMRec {
public:
    engine::Ref<engine::ui::CanvasGroup> content;
    std::int32_t timeEnableClose = 5;
    engine::Ref<engine::ui::Text> timeEnableCloseStatus;
    engine::Ref<engine::ui::Button> closeButton;
    AdResultCallback onShowSuccess;

    void CheckToShow(AdResultCallback callback, std::string placement, std::string item,
                     std::int32_t closeTime = 5);
    engine::Routine Show();
    void Close();
    void ShowAdAndCountdownToClose();

protected:
    void OnStart() override;

private:
    void SetCountdownText(const std::string& text);
    void OnCountdown(std::int32_t secondsLeft);
    void OnCountdownDone();
    void OnClosed();
    // The pointer capture: true for every event that belongs to the panel.
    bool TakePointer(const engine::PointerEvent& e);
    bool OnCloseButton(engine::Vector2 screen) const;
    AdEvent outcome_ = AdEvent::Close;
    engine::Subscription capture_;
    bool up_ = false;            // shown, until it has faded out
    bool pressed_ = false;       // a press went down on the panel and is not released yet
    bool pressedClose_ = false;  // ... on its close button
};

}  // namespace Base::Ads

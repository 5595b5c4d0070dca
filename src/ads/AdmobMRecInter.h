// The medium rectangle shown as a full-screen panel: fades in, counts down before its close button
// appears, and answers its caller with the outcome when closed (the banner interstitial).
#pragma once

#include <cstdint>
#include <string>

#include "ads/AdmobMRec.h"
#include "engine/core/Ref.h"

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
    AdEvent outcome_ = AdEvent::Close;
};

}  // namespace Base::Ads

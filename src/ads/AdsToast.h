// The toast of ad notices and the loading bar of a full-screen ad: fades in with its line, counts its time
// down in game time (so it waits out an ad that pauses the game) and fades away. Without a live toast in
// the scene the notices are dropped with a warning.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace Base::Ads {

class AdsToast : public engine::Behaviour {
public:
    static void ShowNotice(const std::string& message, float durationAutoHide = 1.5f);
    static void ShowLoading(const std::string& message, float durationAutoHide = 1.5f);
    static void HideLoading();

    static engine::Ref<AdsToast> instance;

    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Transform> contentTransform;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> loadingObject;
    engine::Ref<engine::ui::Text> message;
    bool isToUpperCase = false;
    engine::Ref<engine::ui::Slider> loadingSlider;
    float elapsedTime = 0.0f;

protected:
    void OnCreate() override;
    void Show(const std::string& text, float duration, bool loading);
    void Hide();

private:
    engine::Routine ShowRoutine(std::string text, float duration);
    engine::Routine AutoHide();
    void OnHidden();
};

}  // namespace Base::Ads

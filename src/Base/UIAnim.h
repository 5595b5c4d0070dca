#pragma once
// Shows and hides one UI panel with a short unscaled-time tween (a slide from or to a screen edge, or a
// fade when the panel has a canvas group), keeps a watched status, and cascades to child panels.
#include <functional>
#include <vector>

#include "Base/UIAnimTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Base {

class UIAnim : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using OnStatusChangedDelegate = engine::Event<UIAnimStatus>;

    NavigationType navigation = NavigationType::None;
    bool playWithParent = true;
    bool playAnimAtStart = false;

    AnimType animationIn = AnimType::SlideIn;
    engine::Ease easeIn = engine::Ease::OutCubic;
    MovePosition positionStart = MovePosition::BottomScreenEdge;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0.0f;
    engine::Event<> onShowStart;
    engine::Event<> onShowCompleted;

    AnimType animationOut = AnimType::SlideOut;
    engine::Ease easeOut = engine::Ease::InCubic;
    MovePosition positionOut = MovePosition::BottomScreenEdge;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0.0f;
    engine::Event<> onHideCompleted;

    // Told every status change.
    OnStatusChangedDelegate OnAnimStatusChanged;

    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    UIAnimStatus status() const { return _status; }
    void status(UIAnimStatus value);
    bool isAnimation() const {
        return _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsHiding;
    }

    void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {},
              Action actionOnHideCompleted = {});
    void SetShow() { Show(); }
    void Hide(Action onCompleted = {}, bool force = false);
    void SetHide(bool force) { Hide({}, force); }
    void SetActive(bool active);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool Fades() const { return animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut; }
    void TakeParts();
    // Another live panel of the same navigation list in the middle of showing; dead panels are dropped.
    bool BlockedByAnotherShowing();
    void Register();
    const std::vector<engine::Ref<UIAnim>>& Children();
    void ShowChildren();
    void HideChildren();

    UIAnimStatus _status = UIAnimStatus::IsHide;
    Action actionOnHideCompleted;
    std::vector<engine::Ref<UIAnim>> listAnimation;
    bool activatingForShow_ = false;
};

}  // namespace Base

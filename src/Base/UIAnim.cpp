/*
 * Drives a panel through the cycle IsHide, IsShowing, IsShow, IsHiding and back to IsHide. Show
 * and Hide each start one tween, and its callbacks move the status on, run the caller's actions
 * and raise the events. Screens and popups also enter the shared lists in UIAnimManager, where a
 * panel in the middle of showing holds back others of its kind. Child panels are shown once the
 * parent's show completes, but are hidden as soon as the parent's hide tween starts.
 */
#include "Base/UIAnim.h"

#include <algorithm>

#include "Base/UIAnimManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"

namespace Base {

using engine::ui::CanvasGroup;
using engine::ui::RectTransform;

void UIAnim::status(UIAnimStatus value) {
    if (value == _status)
        return;
    // Stored before the event is raised, so a listener that asks for the status reads the new
    // value. Setting the same value again raises nothing.
    _status = value;
    OnAnimStatusChanged.Raise(value);
}

void UIAnim::SetActive(bool active) {
    sceneObject().SetActive(active);
}

// Fills in only the references still unset, so repeated calls are cheap and parts assigned
// beforehand are kept. A canvas group is added only when one of the two animations fades;
// otherwise an existing one is merely looked up.
void UIAnim::TakeParts() {
    if (!rectTransform)
        rectTransform = engine::Ref<RectTransform>(dynamic_cast<RectTransform*>(&transform()));
    if (!canvasGroup && (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut)) {
        CanvasGroup* group = GetComponent<CanvasGroup>();
        canvasGroup = engine::Ref<CanvasGroup>(group ? group : &sceneObject().AddComponent<CanvasGroup>());
    } else if (!canvasGroup) {
        canvasGroup = engine::Ref<CanvasGroup>(GetComponent<CanvasGroup>());
    }
}

void UIAnim::OnCreate() {
    TakeParts();
    // A panel that first becomes active because Show activated it keeps the status Show gave it.
    if (!activatingForShow_ && _status != UIAnimStatus::IsHide)
        status(UIAnimStatus::IsHide);
}

void UIAnim::OnStart() {
    if (playAnimAtStart) {
        // Show refuses a panel that is not hidden, so one already on its way in is not started
        // twice.
        Show();
    } else if (_status == UIAnimStatus::IsHide) {
        // A panel that Show already activated is left showing.
        SetActive(false);
    }
}

bool UIAnim::BlockedByAnotherShowing() {
    // Panels with no navigation neither block nor wait. Screens and popups are checked apart, so a
    // popup can open while a screen is still sliding in.
    if (navigation != NavigationType::Screen && navigation != NavigationType::Popup)
        return false;
    auto& list = navigation == NavigationType::Screen ? UIAnimManager::ScreenList : UIAnimManager::PopupList;
    // A destroyed panel would otherwise stay "showing" for ever and block every later one.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const engine::Ref<UIAnim>& p) { return !p || p->pendingDestroy(); }),
               list.end());
    return std::any_of(list.begin(), list.end(), [this](const engine::Ref<UIAnim>& p) {
        // Only IsShowing blocks; a panel that has reached IsShow lets the next one start.
        return p.get() != this && p->status() == UIAnimStatus::IsShowing;
    });
}

void UIAnim::Register() {
    if (navigation != NavigationType::Screen && navigation != NavigationType::Popup)
        return;
    auto& list = navigation == NavigationType::Screen ? UIAnimManager::ScreenList : UIAnimManager::PopupList;
    // A panel stays in its list after hiding, so showing it again must not add a second entry.
    if (std::none_of(list.begin(), list.end(),
                     [this](const engine::Ref<UIAnim>& p) { return p.get() == this; })) {
        list.emplace_back(this);
    }
}

void UIAnim::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action actionOnHideCompletedArg) {
    // A refused show drops all three actions without calling them. The warning prints this panel's
    // own status, which is IsHide when another panel was the obstacle.
    if (_status != UIAnimStatus::IsHide || BlockedByAnotherShowing()) {
        engine::Log::Warning(name() + " Show " + UIAnimStatusName(_status));
        return;
    }
    // Set before the object is activated so that OnCreate and OnStart find a panel being shown and
    // do not hide it again.
    status(UIAnimStatus::IsShowing);
    Register();

    TakeParts();
    // Only a fading panel uses its canvas group; any other slides, whatever components it carries.
    const bool fades = Fades() && canvasGroup;
    // Done before activation, so the panel does not appear at full opacity first.
    if (fades)
        canvasGroup->SetAlpha(0.0f);
    activatingForShow_ = true;
    SetActive(true);
    activatingForShow_ = false;
    TakeParts();
    RectTransform& rect = *rectTransform;
    engine::tween::Kill(&rect, true);
    rect.SetAnchoredPosition(UIAnimManager::GetPosBy(rect, positionStart));

    engine::Tween tween;
    if (fades) {
        engine::tween::Kill(canvasGroup.get(), true);
        tween = engine::tween::Fade(*canvasGroup, 1.0f, timeAnimationIn);
    } else {
        tween = engine::tween::AnchorPos(rect, engine::Vector2::zero(), timeAnimationIn);
    }
    // The tween may outlive the panel, so its callbacks test this reference before touching any
    // member.
    const engine::Ref<UIAnim> self(this);
    tween.SetDelay(timeDelayIn)
        .SetEase(easeIn)
        .SetUpdate(true)
        .OnStart([self, actionOnShowStart] {
            if (!self)
                return;
            if (actionOnShowStart)
                actionOnShowStart();
            self->onShowStart.Raise();
        })
        .OnComplete([self, actionOnShowCompleted] {
            if (!self)
                return;
            // Children start before the parent's status turns to IsShow and before the completion
            // action and event.
            self->ShowChildren();
            self->status(UIAnimStatus::IsShow);
            if (actionOnShowCompleted)
                actionOnShowCompleted();
            self->onShowCompleted.Raise();
        });
    // Kept until a hide completes, which calls it once.
    actionOnHideCompleted = std::move(actionOnHideCompletedArg);
}

void UIAnim::Hide(Action onCompleted, bool force) {
    // A hide that is ignored here does not call onCompleted. With force the tween runs from any
    // status.
    if (_status != UIAnimStatus::IsShowing && _status != UIAnimStatus::IsShow && !force)
        return;

    TakeParts();
    // A running show is completed first (its completion marks the panel shown); only then does the panel
    // count as hiding, so the status reads IsHiding for the whole hide.
    engine::Tween tween;
    if (Fades() && canvasGroup) {
        engine::tween::Kill(canvasGroup.get(), true);
        status(UIAnimStatus::IsHiding);
        tween = engine::tween::Fade(*canvasGroup, 0.0f, timeAnimationOut);
    } else {
        RectTransform& rect = *rectTransform;
        // The edge position depends on the panel's size and pivot, not on where it stands now.
        const engine::Vector2 end = UIAnimManager::GetPosBy(rect, positionOut);
        engine::tween::Kill(&rect, true);
        status(UIAnimStatus::IsHiding);
        tween = engine::tween::AnchorPos(rect, end, timeAnimationOut);
    }
    const engine::Ref<UIAnim> self(this);
    tween.SetDelay(timeDelayOut)
        .SetEase(easeOut)
        .SetUpdate(true)
        .OnStart([self] {
            if (self)
                self->HideChildren();
        })
        .OnComplete([self, onCompleted] {
            if (!self)
                return;
            self->status(UIAnimStatus::IsHide);
            // Taken out and cleared before the call, so an action that shows the panel again can
            // leave a new one without it being wiped. The local copy also survives if the action
            // destroys the panel.
            Action kept = std::move(self->actionOnHideCompleted);
            self->actionOnHideCompleted = nullptr;
            if (kept)
                kept();
            // The action just run may have destroyed the panel.
            if (!self)
                return;
            self->onHideCompleted.Raise();
            if (onCompleted)
                onCompleted();
            if (self)
                self->SetActive(false);
        });
}

const std::vector<engine::Ref<UIAnim>>& UIAnim::Children() {
    // The first non-empty result is cached, so children added later are not picked up. While
    // nothing is found, each call searches again. Only direct children with playWithParent count.
    if (listAnimation.empty()) {
        for (const auto& child : sceneObject().children()) {
            if (UIAnim* anim = child->GetComponent<UIAnim>(); anim && anim->playWithParent) {
                listAnimation.emplace_back(anim);
            }
        }
    }
    return listAnimation;
}

void UIAnim::ShowChildren() {
    // A copy, so the loop does not depend on the member list while callbacks run.
    const auto children = Children();
    for (const auto& child : children) {
        if (child)
            child->Show();
    }
}

void UIAnim::HideChildren() {
    const auto children = Children();
    // A child that is already hidden or hiding ignores the call.
    for (const auto& child : children) {
        if (child)
            child->Hide();
    }
}

}  // namespace Base

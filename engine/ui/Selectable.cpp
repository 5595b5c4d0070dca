/*
 * Tracks whether a control is pressed and interactable and shows that as a tint on its target
 * graphic. The handlers change the state first, then refresh the tint, and raise the press or
 * release event last, so listeners see the new state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && GroupStateOf(sceneObject()).interactable;
}

void Selectable::OnCreate() {
    // A target assigned beforehand is kept.
    if (!target_) {
        target_ = Ref<Graphic>(GetComponent<Graphic>());
    }
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    UpdateTint();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    // Forgets a held press, so the pressed tint does not outlast disabling.
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnUiPointerDown(const PointerEventData&) {
    pressed_ = true;
    UpdateTint();
    onPress.Invoke();
}

void Selectable::OnUiPointerUp(const PointerEventData&) {
    pressed_ = false;
    UpdateTint();
    onRelease.Invoke();
}

void Selectable::UpdateTint() {
    if (Graphic* g = target_.get()) {
        // Disabled wins over pressed.
        g->SetTint(!IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor));
    }
}

}  // namespace engine::ui

/*
 * Routes pointer clicks through Press, which invokes onClick only while the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

void Button::OnUiClick(const PointerEventData&) {
    Press();
}

}  // namespace engine::ui

/*
 * Holds an on/off state and enables a graphic to match it. Set does nothing for an unchanged
 * state; otherwise it updates the graphic before telling listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) {
        g->SetEnabled(isOn_);
    }
}

void Toggle::OnUiClick(const PointerEventData&) {
    // Only clicks are checked here; SetIsOn works on a disabled toggle too.
    if (IsActive() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

}  // namespace engine::ui

#pragma once
// Base of the controls the pointer works (button, toggle, slider): the interactable switch, the state
// tint of its target graphic, and the pointer events the event system sends it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

// A pointer event in screen pixels (y up from the bottom-left, as the input reports it).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
};

class Selectable : public Behaviour {
public:
    // Heard when the pointer goes down on it and when that press ends (wherever the pointer is then).
    UiEvent<> onPress;
    UiEvent<> onRelease;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    // Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
    bool pressed() const { return pressed_; }

    Graphic* targetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* g) { target_ = Ref<Graphic>(g); }
    Color normalColor = Color::white();
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};

    // Sent by the event system.
    virtual void OnUiPointerDown(const PointerEventData& e);
    virtual void OnUiDrag(const PointerEventData& e) { (void)e; }
    virtual void OnUiPointerUp(const PointerEventData& e);
    virtual void OnUiClick(const PointerEventData& e) { (void)e; }

    // Sets the target graphic's tint from the state.
    void UpdateTint();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
};

}  // namespace engine::ui

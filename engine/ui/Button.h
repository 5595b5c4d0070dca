#pragma once
// A button: a press and release on it, while it is active and interactable, is a click that calls the
// listeners; onClick.Invoke() from code calls them whatever the state.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // A click as the pointer makes it: nothing unless active and interactable.
    void Press();
    void OnUiClick(const PointerEventData& e) override;
};

}  // namespace engine::ui

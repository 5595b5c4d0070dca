// A room entry of the room menu's left column; a press jumps straight to its room.
#pragma once

#include "engine/ui/Selectable.h"

class RoomUISelect : public engine::ui::Selectable {
public:
    int roomId = 1;

    void OnUiPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerDown() override;

private:
    void Select();
};

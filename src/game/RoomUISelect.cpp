/*
 * Sends both kinds of press, the UI event and the plain pointer call, through Select to the same
 * room jump.
 */
#include "game/RoomUISelect.h"

#include "game/C_ButtonHause.h"

void RoomUISelect::Select() {
    C_ButtonHause::mc_this->ToRoom(roomId);
}

void RoomUISelect::OnUiPointerDown(const engine::ui::PointerEventData& e) {
    Selectable::OnUiPointerDown(e);
    Select();
}

void RoomUISelect::OnPointerDown() {
    Select();
}

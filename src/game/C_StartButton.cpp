/*
 * Forwards a press, tagged with e_butoon, while the button is active.
 */
#include "game/C_StartButton.h"

#include "game/C_StartMananger.h"

void C_StartButton::OnPointerDown() {
    if (_activ)
        c_startMananger->ClickButton(e_butoon);
}

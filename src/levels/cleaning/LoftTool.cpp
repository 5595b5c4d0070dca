/*
 * Starts the loft tools' slide-in and orders their release: click, the tool's own OnRelease, loop
 * stop, then the flight back.
 */
#include "levels/cleaning/LoftTool.h"

#include "game/C_SaundMananger.h"

void LoftTool::OnCreate() {
    startPos = transform().localPosition();
}

void LoftTool::ActivGame() {
    StartRoutine("IEStartGame", IEActivGame());
}

void LoftTool::OnPointerUp() {
    if (!_activ || _done)
        return;
    PostReleaseClick();
    OnRelease();
    C_SaundMananger::f_SaundLongDone();
    StartRoutine("IEReturn", IEReturn());
}

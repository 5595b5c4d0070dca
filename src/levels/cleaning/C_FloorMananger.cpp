/*
 * Deals the floor targets among their places and counts them down to the win.
 */
#include "levels/cleaning/C_FloorMananger.h"

#include "levels/cleaning/C_TrashFloor.h"
#include "levels/cleaning/C_Vacuum.h"
#include "levels/cleaning/DealPlaces.h"
#include "levels/dragdrop/CountOff.h"

void C_FloorMananger::StartGame() {
    c_borderAuto->StartGame();
    // Emptied first so that places left from an earlier run are not dealt again.
    l_pos.clear();
    for (auto& target : mh_mud) l_pos.push_back(target->transform().localPosition());
    for (auto& trash : c_trashFloor) {
        trash->sceneObject().SetActive(true);
        trash->StartGame();
    }
    DealPlaces(mh_mud, l_pos);
    c_vacuum->StartGame();
    // The count follows mh_mud, not c_trashFloor, so the win needs one AddCount per entry there.
    _count = static_cast<int>(mh_mud.size());
}

void C_FloorMananger::AddCount() {
    if (dragdrop::CountOff(_count))
        DoneGame();
}

void C_FloorMananger::DoneGame() {
    c_vacuum->DoneGame();
    OnDoneLevel();
    StartRoutine("IEDone", IEDone());
}

engine::Routine C_FloorMananger::IEDone() {
    co_await IEReturnWin();
}

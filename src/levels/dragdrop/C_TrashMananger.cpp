/*
 * Starts the bin's slide and deals the litter in the same call, then leaves the counting to the
 * pieces. It also holds the id counter and the pointer lock that all pieces share.
 */
#include "levels/dragdrop/C_TrashMananger.h"

#include "engine/math/Vector3.h"
#include "levels/dragdrop/C_TrashMover.h"
#include "levels/dragdrop/RandomPlaces.h"

void C_TrashMananger::StartGame() {
    // Must be reset before the pieces start, since each takes its id from here: the first gets 0,
    // the second 1.
    id = 0;
    // Frees a lock that an earlier game may have left held.
    currentId = -1;
    if (c_borderBox)
        c_borderBox->StartGame();
    StartRoutine("IEStartGame", IEStartGame());
    l_usedPoint = mh_pointStart;
    for (const engine::Ref<C_TrashMover>& piece : c_trashMover)
        piece->StartGame(dragdrop::TakeRandom(l_usedPoint));
    _count = static_cast<int>(c_trashMover.size());
}

void C_TrashMananger::PlaceBoxes(float step) {
    engine::Vector3 p = mh_box->localPosition();
    p.x = ac_boxMove.Evaluate(step);
    mh_box->SetLocalPosition(p);
}

engine::Routine C_TrashMananger::IEStartGame() {
    co_await IESlideBoxes(true, kBoxInSpeed);
}

engine::Routine C_TrashMananger::IEDone() {
    co_await IESlideBoxes(false, kBoxOutSpeed);
    co_await IEReturnWin();
}

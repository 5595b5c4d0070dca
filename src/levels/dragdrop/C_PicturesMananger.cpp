/*
 * Sends the pictures to their start places, then moves the strip on after each placement until the
 * count runs out.
 */
#include "levels/dragdrop/C_PicturesMananger.h"

#include "levels/dragdrop/C_PicturesMover.h"
#include "levels/dragdrop/C_TragetPictures.h"
#include "levels/dragdrop/CountOff.h"

void C_PicturesMananger::StartGame() {
    _count = static_cast<int>(c_picturesMover.size());
    l_pointPictures = mh_pointStart;
    // at() throws if there are fewer start places than pictures.
    for (std::size_t i = 0; i < c_picturesMover.size(); ++i)
        c_picturesMover[i]->StartGame(l_pointPictures.at(i));
    c_targetPictures->StarGame();
}

void C_PicturesMananger::AddCount() {
    const bool last = dragdrop::CountOff(_count);
    // The strip moves for the last picture too, before DoneGame runs.
    c_targetPictures->MoveTarget();
    if (last) {
        c_targetPictures->DoneGame();
        Done();
    }
}

void C_PicturesMananger::Done() {
    OnDoneLevel();
    StartRoutine("IEWin", IEWin());
}

engine::Routine C_PicturesMananger::IEWin() {
    co_await IEReturnWin();
}

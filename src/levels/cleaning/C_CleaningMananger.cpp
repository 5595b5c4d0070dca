/*
 * Runs the two-tool cleaning task on one countdown. Each cleaned target reports through AddCount,
 * which passes the work from broom to sponge partway and ends the task on the last target.
 */
#include "levels/cleaning/C_CleaningMananger.h"

#include <algorithm>

#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_SpongeCleaning.h"
#include "levels/dragdrop/CountOff.h"

void C_CleaningMananger::StartGame() {
    c_borderAuto->StartGame();
    c_broom->StartGame();
    const size_t shown = std::min(mh_mud.size(), static_cast<size_t>(kShownSpots));
    for (size_t i = 0; i < shown; ++i) mh_mud[i]->SetActive(true);
    _count = kTargets;
    c_broom->ActivGame();
    c_spongeCleaning->Reset();
}

void C_CleaningMananger::AddCount() {
    const int before = _count;
    // The old value decides the handover: with five children under bongesTf it falls on 6, the
    // fourth call of nine (9, 8, 7, 6).
    const bool last = dragdrop::CountOff(_count);
    // The last spot swept: the sponge takes over from the broom.
    if (before == bongesTf->childCount() + 1) {
        c_broom->DoneGame();
        c_spongeCleaning->StartGame();
        c_spongeCleaning->ActivGame();
    } else if (last) {
        DoneGame();
    }
}

void C_CleaningMananger::DoneGame() {
    OnDoneLevel();
    c_spongeCleaning->DoneGame();
    StartRoutine("IEDone", IEDone());
}

engine::Routine C_CleaningMananger::IEDone() {
    co_await IEReturnWin();
}

/*
 * Deals the DVDs, the two already shelved and the empty slots onto random places, then counts
 * placements down until the button is enabled. StartGame has to set the count before Count is
 * first called. DoneGame is a separate step that completes the level and runs the outro.
 */
#include "levels/dragdrop/C_TVMananger.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_DVDButton.h"
#include "levels/dragdrop/C_DVDMover.h"
#include "levels/dragdrop/CountOff.h"
#include "levels/dragdrop/RandomPlaces.h"

void C_TVMananger::StartGame() {
    _count = static_cast<int>(c_DVDMover.size());
    // Dealing works on a copy, so the configured list stays whole for the next StartGame.
    l_pointStart = mh_pointStart;
    for (const engine::Ref<C_DVDMover>& dvd : c_DVDMover) {
        const engine::Ref<engine::SceneObject> place = dragdrop::TakeRandom(l_pointStart);
        dvd->StartGame(place, place == mh_pointStart_0 ? 1 : 0);
    }
    l_pointTarget = mh_pointTarget;
    for (const engine::Ref<engine::SceneObject>& used : mh_dvdUsed) {
        used->transform().SetParent(&dragdrop::TakeRandom(l_pointTarget)->transform(), false);
        used->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    for (const engine::Ref<engine::SceneObject>& slot : mh_target) {
        const engine::Vector3 place = dragdrop::TakeRandom(l_pointTarget)->transform().localPosition();
        // Slots share the places the used DVDs left, taking only x and y.
        slot->transform().SetLocalPosition({place.x, place.y, kSlotZ});
    }
    c_dvdButton->StartGame();
}

void C_TVMananger::Count() {
    // With three DVDs, the calls leave 2, 1 and 0, and the third enables the button.
    if (dragdrop::CountOff(_count))
        c_dvdButton->ActivButton();
}

void C_TVMananger::DoneGame() {
    OnDoneLevel();
    StartRoutine("IEDone", IEDone());
}

engine::Routine C_TVMananger::IEDone() {
    co_await IEReturnWin();
    co_await engine::Seconds{kClicksAfterWin};
    C_SaundMananger::f_SaundClickDone();
}

/*
 * Runs the stove task in two stages on one counter: first the dishes, then the pots, which come in
 * on sliding stands. Dishes and pots both report through AddCount, which starts the second stage
 * and later the win.
 */
#include "levels/dragdrop/C_StoveMananger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_Dishes_2.h"
#include "levels/dragdrop/CurveRun.h"
#include "levels/dragdrop/RandomPlaces.h"

void C_StoveMananger::StartGame() {
    // The last dish keeps the last point; the others are shuffled over the rest.
    const std::size_t fixed = std::min(c_dishes.size(), mh_point.size());
    l_point.clear();
    // With 4 dishes and 4 points, dishes 0 to 2 draw from points 0 to 2 and dish 3 gets point 3.
    // Comparing i + 1 avoids subtracting from an unsigned zero when a list is empty.
    for (std::size_t i = 0; i + 1 < fixed; ++i) l_point.push_back(mh_point[i]);
    for (std::size_t i = 0; i + 1 < fixed; ++i) c_dishes[i]->StartGame(dragdrop::TakeRandom(l_point));
    if (fixed > 0)
        c_dishes[fixed - 1]->StartGame(mh_point[fixed - 1]);
    _count = static_cast<int>(c_dishes.size());
}

void C_StoveMananger::AddCount() {
    // The count runs on below zero for the pots. With 3 dishes it falls from 3 to 0, which brings
    // the pots in; the first pot makes it -1 and the second -2, which wins. The pot sound
    // therefore skips the dishes.
    const int old = _count;
    _count = old - 1;
    if (old == 1) {
        StartRoutine("IEPotsStart", IEPotsStart());
    } else if (old == -1) {
        OnDoneLevel();
        StartRoutine("IEWin", IEWin());
    }
    if (_count < 0)
        C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Pots));
}

void C_StoveMananger::PlaceStands(float step) {
    const std::size_t stands = std::min(mh_pots.size(), ac_potsSatrt.size());
    for (std::size_t i = 0; i < stands; ++i) {
        engine::Vector3 p = mh_pots[i]->localPosition();
        p.x = ac_potsSatrt[i].Evaluate(step);
        mh_pots[i]->SetLocalPosition(p);
    }
}

engine::Routine C_StoveMananger::IEPotsStart() {
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Move));
    engine::Routine run = CurveRun(engine::Bind(this, &C_StoveMananger::PlaceStands), kStandsSpeed);
    co_await run;
    // The pots must wait for the stands to stop: C_Dishes_2::StartGame stores the parent's world
    // position as the home to return to.
    for (std::size_t i = 0; i < c_dishesPots.size() && i < mh_potsParent.size(); ++i)
        c_dishesPots[i]->StartGame(mh_potsParent[i]);
}

engine::Routine C_StoveMananger::IEWin() {
    co_await IEReturnWin();
}

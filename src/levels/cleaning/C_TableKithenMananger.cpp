/*
 * Runs the table level off the single counter _count, which starts at the number of dishes and
 * drops by one for each dish landed and then each spot wiped. StartGame deals out spots and dishes
 * before the tray slides in; from then on AddCount alone moves the level forward, first to the rag
 * and then to the win.
 */
#include "levels/cleaning/C_TableKithenMananger.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "levels/cleaning/C_Dishes_3.h"
#include "levels/cleaning/C_MudKithen.h"
#include "levels/cleaning/C_RegKithen.h"
#include "levels/dragdrop/CurveRun.h"
#include "levels/dragdrop/RandomPlaces.h"

void C_TableKithenMananger::StartGame() {
    c_borderAuto->StartGame();
    c_regKithen->StartGame();
    ShuffleMud();
    DealDishes();
    _count = static_cast<int>(c_dishes.size());
    const engine::Vector3 p = mh_salver->localPosition();
    mh_salver->SetLocalPosition({kSalverStartX, p.y, p.z});
    StartRoutine("IESalverStart", IESalverStart());
}

// The spots trade places at random.
void C_TableKithenMananger::ShuffleMud() {
    mudTfs.clear();
    // All positions are gathered before any spot moves; otherwise a spot already dealt would feed
    // its new place back into the pool.
    for (auto& spot : mh_mud) mudTfs.push_back(spot->transform().position());
    for (size_t j = 0; j < mh_mud.size() && !mudTfs.empty(); ++j) {
        const auto i = static_cast<size_t>(engine::random().Range(0, static_cast<int>(mudTfs.size())));
        const engine::Vector3 at = mudTfs[i];
        mh_mud[j]->transform().SetPosition(at);
        mudTfs.erase(std::find(mudTfs.begin(), mudTfs.end(), at));
        mh_mud[j]->SetActive(true);
        // c_mud may be shorter than mh_mud; a spot without a partner is still placed and shown.
        if (j < c_mud.size())
            c_mud[j]->StartGame();
    }
}

void C_TableKithenMananger::DealDishes() {
    // Dealing uses up a copy, so mh_point stays whole for the next start.
    l_point = mh_point;
    for (auto& dish : c_dishes) {
        if (l_point.empty())
            break;  // more dishes than places: the rest stay where they are
        dish->StartGame(dragdrop::TakeRandom(l_point));
        dish->_activ = true;
    }
}

void C_TableKithenMananger::ApplySalver(float step) {
    const engine::Vector3 p = mh_salver->localPosition();
    mh_salver->SetLocalPosition({ac_salverMover.Evaluate(step), p.y, p.z});
}

engine::Routine C_TableKithenMananger::IESalverStart() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_TableKithenMananger::ApplySalver), kSalverSpeed);
    co_await run;
}

engine::Routine C_TableKithenMananger::IESalverDone() {
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_TableKithenMananger::ApplySalver), kSalverSpeed);
    co_await run;
}

void C_TableKithenMananger::AddCount(int) {
    // The value before the decrement picks the stage. With three dishes the calls see 3, 2, 1, and
    // the 1 brings the rag; the four spots then see 0, -1, -2, -3, and the -3 wins.
    const int before = _count;
    _count -= 1;
    if (before == 1) {
        c_regKithen->ActivGame();
        StartRoutine("IESalverDone", IESalverDone());
    } else if (before == kLastSpot) {
        c_regKithen->DiactivGame();
        OnDoneLevel();
        StartRoutine("IEWin", IEWin());
    }
}

engine::Routine C_TableKithenMananger::IEWin() {
    co_await engine::Seconds{kWinWait};
    co_await IEReturnWin();
}

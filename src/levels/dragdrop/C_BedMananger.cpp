/*
 * Sequences the bed task by one countdown, _count, which starts at the number of items and drops
 * through AddCount. At kPillows left the blanket wakes, ActivPillow then releases the hidden
 * pillows, and the last placement starts the win routine.
 */
#include "levels/dragdrop/C_BedMananger.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_BedObjMuver.h"
#include "levels/dragdrop/C_Blanket.h"
#include "levels/dragdrop/CountOff.h"
#include "levels/dragdrop/CurveRun.h"

void C_BedMananger::StartGame() {
    _count = 0;
    c_borderAuto->StartGame();
    c_blanket->StartGame();
    for (const auto& item : c_bedObjMuver) {
        item->StartGame();
        _count += 1;
    }
    // Ten items give loose = 8: entries 0 to 7 pop in, 8 and 9 are hidden. The size test keeps the
    // unsigned subtraction from wrapping on a list shorter than two.
    const std::size_t loose = c_bedObjMuver.size() > kPillows ? c_bedObjMuver.size() - kPillows : 0;
    for (std::size_t i = 0; i < loose; ++i) c_bedObjMuver[i]->ActivGame();
    for (std::size_t i = loose; i < c_bedObjMuver.size(); ++i) c_bedObjMuver[i]->Hide();
    StartRoutine("IEStartGame", IEStartGame());
}

void C_BedMananger::AddCount(int) {
    const bool last = dragdrop::CountOff(_count);
    // Tested after the countdown: of ten items, the eighth placement leaves 2 and wakes the
    // blanket.
    if (_count == kPillows)
        c_blanket->ActivGame();
    if (last) {
        OnDoneLevel();
        StartRoutine("IEWin", IEWin());
    }
}

void C_BedMananger::ActivPillow() {
    const std::size_t n = c_bedObjMuver.size();
    for (std::size_t i = n >= kPillows ? n - kPillows : 0; i < n; ++i) c_bedObjMuver[i]->ActivGame();
}

void C_BedMananger::PlaceBasket(float step) {
    engine::Vector3 p = mh_basket->localPosition();
    p.x = ac_basketMove.Evaluate(step);
    mh_basket->SetLocalPosition(p);
}

engine::Routine C_BedMananger::IEStartGame() {
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Move));
    engine::Routine run = CurveRun(engine::Bind(this, &C_BedMananger::PlaceBasket), kBasketSpeed);
    co_await run;
}

engine::Routine C_BedMananger::IEWin() {
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Move));
    // The slide-in curve run backwards; the level's own win routine waits until the basket is out.
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_BedMananger::PlaceBasket), kBasketSpeed);
    co_await run;
    co_await IEReturnWin();
}

/*
 * Takes the dishes through the sink one at a time, then moves the task to the drying stage.
 * ActivDishes_0 draws a dish; ActivCrane and ActivWater advance sink_ from Soaping to TapArmed to
 * Rinsing and ignore calls made in another state. Faded bubbles count down in AddCount, whose end
 * leads through StopWater and IEClear to the paw. DiactivArm, called by the dish once the paw has
 * it, closes the loop by drawing the next one.
 */
#include "levels/cleaning/C_DishesMananger.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/C_Particle.h"
#include "game/C_Preloader.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_Buble.h"
#include "levels/cleaning/C_DishesPanel.h"
#include "levels/cleaning/C_Dishes_0.h"
#include "levels/cleaning/C_Krane.h"
#include "levels/cleaning/C_WispMover.h"
#include "levels/cleaning/ToolRow.h"
#include "levels/dragdrop/CountOff.h"
#include "levels/dragdrop/CurveRun.h"

void C_DishesMananger::OnCreate() {
    if (auto* preloader = engine::FindObjectOfType<C_Preloader>(true))
        blur = preloader->blur;
}

void C_DishesMananger::StartGame() {
    _countBuble = 0;
    // Starts from kDishes, not from the list's size, so c_dishes_0 needs at least four entries for
    // each draw to find a dish.
    _countDishes_0 = kDishes;
    sink_ = Sink::Idle;
    mh_dishesLevel[0]->SetActive(true);
    mh_dishesLevel[1]->SetActive(false);
    mh_particleClear->SetActive(false);
    ShowWater(-1);
    ApplyArm(0.0f);
    // A level left with the tap armed or turning comes back with it off.
    c_krane->StartGame();

    c_wispMover->ActivGame();
    l_dishes_0.clear();
    for (auto& dish : c_dishes_0) {
        dish->StartGame();
        l_dishes_0.push_back(dish);
    }
    ActivDishes_0();

    if (auto* arm = mh_arm->GetComponent<engine::SpriteRenderer>())
        arm->SetSprite(CharHand::Pick(charHands, arm->sprite()));
}

C_Dishes_0& C_DishesMananger::DishInSink() const {
    return *l_dishes_0.at(static_cast<size_t>(_idDishes_0));
}

void C_DishesMananger::ActivDishes_0() {
    if (_countDishes_0 > 0) {
        // The index is into a list that shrinks by one per washed dish, so it is drawn anew from
        // the current size each time.
        _idDishes_0 = engine::random().Range(0, static_cast<int>(l_dishes_0.size()));
        DishInSink().ActivGame();
        c_wispMover->Reloadet();
        sink_ = Sink::Soaping;
    } else if (_countDishes_0 == 0) {
        c_wispMover->OutScreen();
        StartRoutine("IENextLevel", IENextLevel());
    }
}

void C_DishesMananger::ActivCrane() {
    if (sink_ != Sink::Soaping)
        return;
    sink_ = Sink::TapArmed;
    c_krane->ActivKrane();
}

void C_DishesMananger::ActivWater() {
    if (sink_ != Sink::TapArmed)
        return;
    sink_ = Sink::Rinsing;
    C_SaundMananger::f_SaundLevelLong(kLoopWater, tool::kLoopVolume);
    DishInSink().Used();
    // Set before any bubble is told to clear, because AddCount counts down from it.
    _countBuble = c_wispMover->_count;
    for (int i = 0; i < _countBuble && i < static_cast<int>(c_buble.size()); ++i)
        c_buble[static_cast<size_t>(i)]->ClearBuble();
    ReloadedWater();
}

void C_DishesMananger::ReloadedWater() {
    StartRoutine("IEActivWater", IEActivWater());
}

void C_DishesMananger::ShowWater(int frame) {
    const bool shown = frame >= 0;
    mh_waterSpriteRenderer[0]->SetSprite(shown ? ms_waterSprite_0[static_cast<size_t>(frame)] : nullptr);
    mh_waterSpriteRenderer[1]->SetSprite(shown ? ms_waterSprite_1[static_cast<size_t>(frame)] : nullptr);
}

engine::Routine C_DishesMananger::IEActivWater() {
    // The shorter list sets the length, as one index serves both. With 6 and 5 pictures last is 4,
    // and a pass takes about 4 / 8 = 0.5 s.
    const int last = static_cast<int>(std::min(ms_waterSprite_0.size(), ms_waterSprite_1.size())) - 1;
    float step = 0.0f;
    while (step < static_cast<float>(last)) {
        step += kWaterFps * engine::time().delta;
        const int k = static_cast<int>(step);
        // step grows after the loop test, so a slow frame can overshoot: with last 4, a 0.25 s
        // frame takes 3.5 to 5.5, and picture 5 would be outside the shorter list.
        if (k > last)
            break;
        ShowWater(k);
        co_await engine::NextFrame{};
    }
    // The fresh copy starts a frame later: restarted at once, a one-frame animation (or a frame long
    // enough to pass the last picture) would restart itself without end within one frame.
    co_await engine::NextFrame{};
    ReloadedWater();
}

void C_DishesMananger::AddCount() {
    if (dragdrop::CountOff(_countBuble))
        StopWater();
}

void C_DishesMananger::StopWater() {
    // The animation stops before the water is blanked, otherwise its next frame would draw a
    // picture again.
    StopRoutine("IEActivWater");
    C_SaundMananger::f_SaundLongDone();
    ShowWater(-1);
    c_krane->DiactivCrane();
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::DishesClear));
    mh_particleClear->SetActive(true);
    sink_ = Sink::Idle;
    StartRoutine("IEClear", IEClear());
}

engine::Routine C_DishesMananger::IEClear() {
    for (float step = 0.0f; step < 1.0f;) {
        // At 0.7 per second the sparkles last about 1.4 s before the dish may be taken.
        step += kClearSpeed * engine::time().delta;
        co_await engine::NextFrame{};
    }
    mh_particleClear->SetActive(false);
    // Must come before the erase: afterwards _idDishes_0 points at another dish or past the end
    // until ActivDishes_0 draws again.
    DishInSink()._clear = true;
    l_dishes_0.erase(l_dishes_0.begin() + _idDishes_0);
    _countDishes_0 -= 1;
    ActivArm();
}

void C_DishesMananger::ApplyArm(float step) {
    const engine::Vector3 p = mh_arm->localPosition();
    mh_arm->SetLocalPosition({p.x, ac_armMuve.Evaluate(step), p.z});
}

void C_DishesMananger::ActivArm() {
    StartRoutine("IEActivArm", IEActivArm());
}

void C_DishesMananger::DiactivArm() {
    StartRoutine("IEDiactivArm", IEDiactivArm());
}

engine::Routine C_DishesMananger::IEActivArm() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_DishesMananger::ApplyArm), kArmSpeed);
    co_await run;
}

engine::Routine C_DishesMananger::IEDiactivArm() {
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_DishesMananger::ApplyArm), kArmSpeed);
    co_await run;
    // Runs only after the paw's motion has finished, so the next dish does not slide in while the
    // paw is still moving.
    ActivDishes_0();
}

void C_DishesMananger::ShowBlur(float alpha) {
    if (blur)
        blur->SetColor(engine::Color(0.0f, 0.0f, 0.0f, alpha));
}

// Alpha climbs at 0.5 per second, about 2 s to black, and takes as long to fall. The stages swap
// in between, hidden by the overlay. Without an overlay the same waits still run.
engine::Routine C_DishesMananger::IENextLevel() {
    C_Particle::f_NextLevel();
    if (blur)
        blur->sceneObject().SetActive(true);
    float alpha = 0.0f;
    ShowBlur(alpha);
    while (alpha < 1.0f) {
        alpha += kFadeSpeed * engine::time().delta;
        ShowBlur(alpha);
        co_await engine::NextFrame{};
    }
    mh_dishesLevel[0]->SetActive(false);
    mh_dishesLevel[1]->SetActive(true);
    c_dishesPanel->StartGame();
    c_panelBorder->StartGame();
    C_Particle::f_DoneWork();
    while (alpha > 0.0f) {
        alpha -= kFadeSpeed * engine::time().delta;
        ShowBlur(alpha);
        co_await engine::NextFrame{};
    }
    if (blur)
        blur->sceneObject().SetActive(false);
}

void C_DishesMananger::Win() {
    OnDoneLevel();
    StartRoutine("IEWin", IEWin());
}

engine::Routine C_DishesMananger::IEWin() {
    co_await IEReturnWin();
}

/*
 * Takes the lid through two taps, told apart by _activ (may open) and _doneWork (may close).
 * StartGame arms the first and ActivCap the second; each flip reports to the manager only when it
 * has finished, with ActivHand after opening and DoneGame after closing.
 */
#include "levels/dragdrop/C_Cap.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_TableLoftMananger.h"
#include "levels/dragdrop/CurveRun.h"

void C_Cap::OnCreate() {
    collider_ = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
}

void C_Cap::StartGame() {
    mh_capSpriteRenderer->SetSprite(ms_capSprite[0]);
    _activ = true;
    _doneWork = false;
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    C_Arrows::mc_this->f_ActivArrow(mh_arrowParent, kArrowY, kArrowScale);
    collider_->enabled = true;
}

void C_Cap::ActivCap() {
    collider_->enabled = true;
    C_Arrows::mc_this->f_ActivArrow(mh_arrowParent, kArrowY, kArrowScale);
    _doneWork = true;
}

void C_Cap::Tapped(int sound) {
    C_SaundMananger::f_SaundLevelClick(sound);
    C_Arrows::mc_this->f_DiectivArrow();
    // Keeps further taps out during the flip and after it, until ActivCap or StartGame enables the
    // collider again.
    collider_->enabled = false;
}

void C_Cap::OnPointerDown() {
    if (_activ) {
        Tapped(Slot(SoundDefine::OpenCap));
        StartRoutine("IEOpen", IEOpen());
    } else if (_doneWork) {
        Tapped(Slot(SoundDefine::CloseCap));
        StartRoutine("IEClose", IEClose());
    }
}

// Only the height follows the curve; width and depth stay at 1.
void C_Cap::Scale(float t) {
    transform().SetLocalScale({1.0f, ac_moveCap.Evaluate(t), 1.0f});
}

engine::Routine C_Cap::Flip(float there, float back, int sprite) {
    engine::Routine open = CurveRun(engine::Bind(this, &C_Cap::Scale), there);
    co_await open;
    // The sprite changes at the turning point, between the forward and the backward run, so each
    // picture is shown for one half of the flip.
    mh_capSpriteRenderer->SetSprite(ms_capSprite[static_cast<std::size_t>(sprite)]);
    engine::Routine close = CurveRunBack(engine::Bind(this, &C_Cap::Scale), back);
    co_await close;
}

engine::Routine C_Cap::IEOpen() {
    _activ = false;
    co_await Flip(kOpenSpeed, kCloseSpeed, 1);
    c_tableLoftMananger->ActivHand();
}

engine::Routine C_Cap::IEClose() {
    _doneWork = false;
    // Speeds are swapped against IEOpen: closing runs forwards at 2.0 and back at 1.5, ending on
    // sprite 0, the closed lid.
    co_await Flip(kCloseSpeed, kOpenSpeed, 0);
    c_tableLoftMananger->DoneGame();
}

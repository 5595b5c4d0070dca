/*
 * Slides the return button in and out and turns an accepted click into leaving the task. Both
 * slides evaluate the same curve, with the step running up to show the button and down to hide it.
 * Clicks count only while _activ is set, which happens at the end of the slide-in and is undone
 * before the slide-out begins. f_Init must come before the show and hide calls, since they act on
 * the singleton.
 */
#include "game/C_ReturnButton.h"

#include "data/EventDispatcherExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/C_GameMananger.h"
#include "game/C_PlayerLevelDone.h"
#include "game/C_SaundMananger.h"

void C_ReturnButton::OnCreate() {
    firstAnchoredPosBtnReturn = btnReturn->anchoredPosition();
}

void C_ReturnButton::f_Init() {
    if (!mc_thic)
        mc_thic = engine::Ref<C_ReturnButton>(this);
    btnReturn->sceneObject().SetActive(false);
}

void C_ReturnButton::SetKeys() {
    ac_moved.SetKey(0, 0.0f, kHiddenX);
    ac_moved.SetKey(1, 1.0f, kShownX);
}

void C_ReturnButton::f_ActivButton() {
    C_ReturnButton& self = *mc_thic;
    self.SetKeys();
    engine::Vector2 p = self.btnReturn->anchoredPosition();
    // Moved to the hidden place before it is switched on, so it does not appear for a moment at
    // its old position.
    self.btnReturn->SetAnchoredPosition({kHiddenX, p.y});
    self.btnReturn->sceneObject().SetActive(true);
    self.StartRoutine("IEActiv", self.IEActiv());
}

void C_ReturnButton::f_DiactivButton() {
    C_ReturnButton& self = *mc_thic;
    // A tap during the slide-out would leave a task that has just been won, and a slide-in still running
    // would open the button again.
    self.StopRoutine("IEActiv");
    self._activ = false;
    self.SetKeys();
    engine::Vector2 p = self.btnReturn->anchoredPosition();
    // The slide-out starts from the shown place even if the slide-in was cut short.
    self.btnReturn->SetAnchoredPosition({kShownX, p.y});
    self.StartRoutine(self.IEDiactiv());
}

engine::Routine C_ReturnButton::IEActiv() {
    float step = 0.0f;
    while (step < 1.0f) {
        // The step grows by 2 per second, so a slide lasts half a second.
        step += 2.0f * engine::time().delta;
        engine::Vector2 p = btnReturn->anchoredPosition();
        btnReturn->SetAnchoredPosition({ac_moved.Evaluate(step), p.y});
        co_await engine::NextFrame{};
    }
    _activ = true;
}

engine::Routine C_ReturnButton::IEDiactiv() {
    float step = 1.0f;
    while (step > 0.0f) {
        step -= 2.0f * engine::time().delta;
        engine::Vector2 p = btnReturn->anchoredPosition();
        btnReturn->SetAnchoredPosition({ac_moved.Evaluate(step), p.y});
        co_await engine::NextFrame{};
    }
    // Switched off only after the slide, because the button must stay visible while it moves.
    btnReturn->sceneObject().SetActive(false);
}

void C_ReturnButton::OnClicked() {
    if (!_activ)
        return;
    // Cleared before anything else runs, so a second click cannot leave the task twice.
    _activ = false;
    Base::EventDispatcherExtension::PostEvent(this, Base::EventID::OnClick, std::string("return_button"));
    C_SaundMananger::f_ClickSaund(0);
    // Cancels a celebration that may be running, so it cannot go on to its ad and completion count
    // after the task is left.
    C_PlayerLevelDone::f_OffPlayer();
    c_gameMananger->Return();
    f_DiactivButton();
}

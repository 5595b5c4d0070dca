/*
 * Slides the four menu buttons in and out by sampling one curve per button with a shared step.
 * StartGame plays the curves forward and opens the buttons to presses at the end; the play button
 * plays them backward and selects e_level. Both slides take about one second of engine time.
 */
#include "game/C_StartMananger.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/C_BorderAuto.h"
#include "game/C_GameMananger.h"
#include "game/C_SaundMananger.h"
#include "game/C_StartButton.h"

void C_StartMananger::StartGame() {
    for (auto& border : c_borderAuto) border->StartGame();
    // Buttons stay inactive during the slide-in, so a press on a moving button does nothing until
    // IEActivButton finishes.
    SetButtonsActive(false);
    StartRoutine("IEActivButton", IEActivButton());
}

void C_StartMananger::ClickButton(E_Button button) {
    switch (button) {
        case E_Button::quitButton:
            C_SaundMananger::f_ClickSaund(1);
            break;
        case E_Button::nafiButton:
        case E_Button::ratingButton:
            C_SaundMananger::f_ClickSaund(0);
            break;
        case E_Button::playButton:
            StartRoutine("IEDiactivButton", IEDiactivButton());
            C_SaundMananger::f_ClickSaund(0);
            C_GameMananger::f_ChoiseLevel(e_level);
            break;
        case E_Button::returnButton:
            break;
    }
}

void C_StartMananger::SetButtonsActive(bool activ) {
    for (auto& button : c_startButton) {
        if (activ)
            button->ActivButton();
        else
            button->DiactivButton();
    }
}

// Buttons 0 to 2 slide along x, button 3 along y.
void C_StartMananger::PlaceButtons(float step) {
    // The curve replaces one coordinate only; the other two are read back from the transform and
    // kept.
    for (size_t i = 0; i < mh_button.size(); ++i) {
        engine::Transform& t = *mh_button[i];
        engine::Vector3 p = t.localPosition();
        const float v = ac_moveButton[i].Evaluate(step);
        t.SetLocalPosition(i < 3 ? engine::Vector3{v, p.y, p.z} : engine::Vector3{p.x, v, p.z});
    }
}

engine::Routine C_StartMananger::IEActivButton() {
    float step = 0.0f;
    while (step < 1.0f) {
        step += engine::time().delta;
        PlaceButtons(step);
        co_await engine::NextFrame{};
    }
    SetButtonsActive(true);
}

engine::Routine C_StartMananger::IEDiactivButton() {
    // Switched off before the first frame wait, so play cannot be pressed again while the buttons
    // slide away.
    SetButtonsActive(false);
    float step = 1.0f;
    while (step > 0.0f) {
        step -= engine::time().delta;
        PlaceButtons(step);
        co_await engine::NextFrame{};
    }
}

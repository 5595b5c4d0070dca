// The start menu of the gameplay scene (quit, navigation, rating, play); the scene keeps it hidden.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "game/E_Button.h"
#include "game/E_Level.h"

class C_BorderAuto;
class C_StartButton;

class C_StartMananger : public engine::Behaviour {
public:
    E_Level e_level = E_Level::start;  // the screen the play button selects
    std::array<engine::Ref<C_BorderAuto>, 2> c_borderAuto;
    std::array<engine::Ref<C_StartButton>, 4> c_startButton;
    std::array<engine::Ref<engine::Transform>, 4> mh_button;
    std::array<engine::Curve, 4> ac_moveButton;

    void StartGame();
    void ClickButton(E_Button button);

private:
    engine::Routine IEActivButton();
    engine::Routine IEDiactivButton();
    void PlaceButtons(float step);
    void SetButtonsActive(bool activ);
};

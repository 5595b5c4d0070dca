// One button of the start menu; a press goes to the menu while the button is active.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/E_Button.h"

class C_StartMananger;

class C_StartButton : public engine::Behaviour {
public:
    E_Button e_butoon = E_Button::playButton;
    engine::Ref<C_StartMananger> c_startMananger;

    void OnPointerDown() override;
    void ActivButton() { _activ = true; }
    void DiactivButton() { _activ = false; }
    bool activ() const { return _activ; }

private:
    bool _activ = false;
};

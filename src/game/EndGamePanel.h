// Asks, once the whole house is done, whether to start again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class MainPanel;

class EndGamePanel : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> yesBtn, noBtn;
    engine::Ref<MainPanel> mainPanel;

    void OnCreate() override;

private:
    void OnYes();
    void OnNo();
};

// Root of the gameplay HUD, through which the rest of the game reaches the star counters and panels.
#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class EndGamePanel;
class MainPanel;

class PanelManager : public engine::Behaviour {
public:
    static inline engine::Ref<PanelManager> instance;

    engine::Ref<EndGamePanel> endGamePanel;
    engine::Ref<MainPanel> mainPanel;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndGame(engine::Component* sender, std::any parameter);
};

// Runs editor-wired actions when the game-state machine enters one configured state.
#pragma once

#include <any>

#include "Base/GameStateManager.h"

namespace Base {

class GameStateListener : public engine::Behaviour {
public:
    GameState state = GameState::None;
    engine::Event<> onStateChanged;
    bool listeningOnDisable = true;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override { isActive = true; }
    void OnDisable() override { isActive = false; }

private:
    void OnGameStateChanged(GameState current, GameState last, std::any data);

    bool isActive = false;
};

}  // namespace Base

// The game's current state in one long-lived component; every change is announced through
// OnGameStateChanged (new state, previous state, attached data).
#pragma once

#include <any>
#include <stdexcept>

#include "Base/GameState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Base {

class GameStateManager : public engine::Behaviour {
public:
    using StateDelegate = engine::Delegate<void(GameState, GameState, std::any)>;
    static engine::Event<GameState, GameState, std::any> OnGameStateChanged;

    // None without a live machine.
    static GameState CurrentState();
    // Requires a live machine.
    static GameState Last();

    // Each transition raises the missing-machine error without a live machine, stores its data,
    // then sets the state.
    static void Main(bool force, std::any data = {});
    static void Load(std::any data = {});
    static void Init(std::any data = {});
    static void Ready(std::any data = {});
    static void Play(std::any data = {});
    static void Restart(std::any data = {});
    static void Revice(bool isCheckpoint, std::any data = {});
    static void WaitGameOver(std::any data = {});
    static void GameOver(std::any data = {});
    static void WaitComplete(std::any data = {});
    static void Complete(std::any data = {});
    static void Next(std::any data = {});
    static void Shop(std::any data = {});
    static void Other(std::any data = {});
    // Keeps the data of the previous transition; nothing happens without a machine.
    static void Pause();

    // Forms for scene controls (no data).
    void SetMain(bool force) { Main(force); }
    void SetLoad() { Load(); }
    void SetInit() { Init(); }
    void SetReady(std::any data) { Ready(std::move(data)); }
    void SetPlay() { Play(); }
    void SetRestart() { Restart(); }
    void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
    void SetGameOver() { GameOver(); }
    void SetComplete() { Complete(); }

protected:
    void OnCreate() override;

private:
    static GameStateManager& Require();
    static void Transition(GameState state, std::any data);
    static void SetState(GameState state);

    GameState current = GameState::None;
    GameState last = GameState::None;
    std::any data;

    static engine::Ref<GameStateManager> instance;
};

}  // namespace Base

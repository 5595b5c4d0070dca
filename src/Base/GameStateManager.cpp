/*
 * Keeps one current and one previous state on the claimed instance and announces each actual
 * change. The named transitions go through Transition, which demands a live instance, stores the
 * data and hands over to SetState. Pause calls SetState directly, so the stored data stays as it
 * was. SetState ignores a request for the state that is already current; otherwise it records both
 * states, logs, then raises the event.
 */
#include "Base/GameStateManager.h"

#include <string>

#include "Base/ServiceInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Base {

engine::Event<GameState, GameState, std::any> GameStateManager::OnGameStateChanged;
engine::Ref<GameStateManager> GameStateManager::instance;

void GameStateManager::OnCreate() {
    // A second copy fails the claim and has its object destroyed, so only the claiming copy is
    // kept across scene loads.
    if (ClaimInstance(instance, *this)) {
        engine::DontDestroyOnLoad(*this);
    }
}

GameStateManager& GameStateManager::Require() {
    if (!instance) {
        throw std::runtime_error(
            "GameStateManager object not found: add the base library's GameStateManager object template to "
            "the scene");
    }
    return *instance;
}

GameState GameStateManager::CurrentState() {
    return instance ? instance->current : GameState::None;
}

GameState GameStateManager::Last() {
    return Require().last;
}

void GameStateManager::SetState(GameState state) {
    if (!instance) {
        return;
    }
    GameStateManager& m = *instance;
    if (state == m.current) {
        return;
    }
    // The old state must be saved before it is overwritten. Both fields are set before the event,
    // so a listener that calls CurrentState or Last sees the same values it was passed.
    m.last = m.current;
    m.current = state;
    engine::Log::Info("StateChanged: " + std::string(ToString(m.last)) + " --> " +
                      std::string(ToString(m.current)));
    OnGameStateChanged.Raise(m.current, m.last, m.data);
}

void GameStateManager::Transition(GameState state, std::any data) {
    // Stored first because SetState sends this field with the event. If the state is already
    // current, the new data still replaces the old, but no event goes out.
    Require().data = std::move(data);
    SetState(state);
}

void GameStateManager::Main(bool force, std::any data) {
    Require();
    if (force) {
        // This step still carries the previous data: from Play, listeners get (None, Play, old
        // data) and then (Main, None, new data).
        SetState(GameState::None);  // a forced Main always passes through None
    }
    Transition(GameState::Main, std::move(data));
}

void GameStateManager::Load(std::any data) {
    Transition(GameState::Load, std::move(data));
}
void GameStateManager::Init(std::any data) {
    Transition(GameState::Init, std::move(data));
}
void GameStateManager::Ready(std::any data) {
    Transition(GameState::Ready, std::move(data));
}
void GameStateManager::Play(std::any data) {
    Transition(GameState::Play, std::move(data));
}
void GameStateManager::Restart(std::any data) {
    Transition(GameState::Restart, std::move(data));
}
void GameStateManager::Revice(bool isCheckpoint, std::any data) {
    Transition(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}
void GameStateManager::WaitGameOver(std::any data) {
    Transition(GameState::WaitGameOver, std::move(data));
}
void GameStateManager::GameOver(std::any data) {
    Transition(GameState::GameOver, std::move(data));
}
void GameStateManager::WaitComplete(std::any data) {
    Transition(GameState::WaitComplete, std::move(data));
}
void GameStateManager::Complete(std::any data) {
    Transition(GameState::Complete, std::move(data));
}
void GameStateManager::Next(std::any data) {
    Transition(GameState::Next, std::move(data));
}
void GameStateManager::Shop(std::any data) {
    Transition(GameState::Shop, std::move(data));
}
void GameStateManager::Other(std::any data) {
    Transition(GameState::Other, std::move(data));
}

void GameStateManager::Pause() {
    SetState(GameState::Pause);
}

}  // namespace Base

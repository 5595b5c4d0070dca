/*
 * Stays subscribed from creation to destruction, not just while enabled, so a disabled listener
 * still receives changes and listeningOnDisable decides whether it raises its event.
 */
#include "Base/GameStateListener.h"

#include "engine/core/Delegate.h"

namespace Base {

void GameStateListener::OnCreate() {
    GameStateManager::OnGameStateChanged += engine::Bind(this, &GameStateListener::OnGameStateChanged);
}

void GameStateListener::OnDestroy() {
    GameStateManager::OnGameStateChanged -= engine::Bind(this, &GameStateListener::OnGameStateChanged);
}

void GameStateListener::OnGameStateChanged(GameState current, GameState, std::any) {
    if (current == state && (isActive || listeningOnDisable)) {
        onStateChanged.Raise();
    }
}

}  // namespace Base

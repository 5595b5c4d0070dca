/*
 * Gives each game state its name. The results view string literals, so they stay valid for the
 * whole run and callers need not copy them. The switch has no default case, which lets a compiler
 * warn when a new state has no name.
 */
#include "Base/GameState.h"

namespace Base {

std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::None:
            return "None";
        case GameState::Main:
            return "Main";
        case GameState::Load:
            return "Load";
        case GameState::Init:
            return "Init";
        case GameState::Ready:
            return "Ready";
        case GameState::Play:
            return "Play";
        case GameState::Pause:
            return "Pause";
        case GameState::ReviceContinue:
            return "ReviceContinue";
        case GameState::ReviceCheckPoint:
            return "ReviceCheckPoint";
        case GameState::WaitGameOver:
            return "WaitGameOver";
        case GameState::GameOver:
            return "GameOver";
        case GameState::WaitComplete:
            return "WaitComplete";
        case GameState::Complete:
            return "Complete";
        case GameState::Restart:
            return "Restart";
        case GameState::Next:
            return "Next";
        case GameState::Shop:
            return "Shop";
        case GameState::Tutorial:
            return "Tutorial";
        case GameState::Other:
            return "Other";
    }
    // Reached only by numbers without an enumerator, such as 17, as the values jump from 16 to
    // 999.
    return "";
}

}  // namespace Base

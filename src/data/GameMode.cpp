/*
 * Maps a play mode to two separate texts: its member name and the word shown in level
 * descriptions. The two differ for some modes, as Destroy gives "Destroy" and "BOOMB".
 */
#include "data/GameMode.h"

namespace Base {

const char* GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Time:
            return "Time";
        case GameMode::Destroy:
            return "Destroy";
        case GameMode::Trial:
            return "Trial";
        case GameMode::Jump:
            return "Jump";
        case GameMode::Pvp:
            return "Pvp";
        case GameMode::Free:
            return "Free";
        case GameMode::All:
            return "All";
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return "";
}

const char* GameModeWord(GameMode mode) {
    switch (mode) {
        case GameMode::Time:
            return "TIME";
        case GameMode::Destroy:
            return "BOOMB";
        case GameMode::Trial:
            return "STUNT";
        case GameMode::Jump:
            return "FLY";
        case GameMode::Pvp:
            return "RACE";
        // Free and All share this word, as does an unknown value.
        default:
            return "FREE";
    }
}

}  // namespace Base

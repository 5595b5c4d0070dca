#pragma once
// Play modes of the template stage levels; `All` as an argument stands for any mode.
#include <string>

namespace Base {

enum class GameMode { Time = 0, Destroy = 1, Trial = 2, Jump = 3, Pvp = 4, Free = 5, All = 999 };

// The member name, from the name table.
const char* GameModeName(GameMode mode);
// The word a level's description starts with.
const char* GameModeWord(GameMode mode);

}  // namespace Base

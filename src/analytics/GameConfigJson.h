// The configuration record as JSON text, field by field under the names it is saved with (for the log).
#pragma once

#include <string>

namespace Base {

class GameConfig;

std::string GameConfigJson(const GameConfig& config);

}  // namespace Base

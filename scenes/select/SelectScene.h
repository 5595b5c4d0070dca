// The character selection scene: three animals to choose from, one button each, and the loading overlay
// shown while the game goes on to the house.
#pragma once

#include "engine/core/Scene.h"

namespace scenes {

inline constexpr const char* kSelectSceneName = "SelectCharacter";

void BuildSelectScene(engine::Scene& scene);

}  // namespace scenes

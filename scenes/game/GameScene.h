// The gameplay scene "Game": the house with its five rooms and twenty task icons, the room menu, the HUD,
// the blur overlay, the celebration character and the task pool.
#pragma once

#include "engine/core/Scene.h"

namespace scenes {

inline constexpr const char* kGameSceneName = "Game";

void BuildGameScene(engine::Scene& scene);

}  // namespace scenes

// How the game starts until the start-up scene takes build index 0: the program brings the data hub up
// (the save file loaded) and opens build index 1, the character selection, itself.
#pragma once

#include "engine/core/Scene.h"

namespace scenes {

inline constexpr const char* kStartSceneName = "Start";
inline constexpr int kFirstBuildIndex = 1;

// A data hub that survives scene loads, with the save file loaded; nothing when a hub is live already.
void BringUpDataHub();
// Build index 0 for now: goes straight on to build index 1 (the home sign and the end of the game load 0).
void BuildStartStandIn(engine::Scene& scene);

}  // namespace scenes

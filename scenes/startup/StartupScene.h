// The start-up scene at build index 0: the loading screen with its progress bar and status line, the age
// gate with its year picker and consent controls, the two open-ad views, and the long-lived services it
// brings up (data hub, analytics).
#pragma once

#include "engine/core/Scene.h"

namespace scenes {

inline constexpr const char* kStartupSceneName = "AdsSplash";

void BuildStartupScene(engine::Scene& scene);

}  // namespace scenes

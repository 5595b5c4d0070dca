// Registers the authored data the gameplay foundation loads by path: the sound clips under "Saund/" and the
// dress-up item assets of the four categories.
#pragma once

#include "engine/core/Resources.h"

namespace scenes {

void RegisterGameData(engine::Resources& resources);

}  // namespace scenes

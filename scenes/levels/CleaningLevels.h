// The templates of the floor, loft cleaning and stairs tasks, registered over the plain ones with the
// wash-and-wipe levels (RegisterWashLevels).
#pragma once

#include <memory>

#include "engine/core/Template.h"

namespace scenes {

std::shared_ptr<engine::Template> FloorLevelTemplate();
std::shared_ptr<engine::Template> LoftCleaningLevelTemplate();
std::shared_ptr<engine::Template> StairsLevelTemplate();

}  // namespace scenes

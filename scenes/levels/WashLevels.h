// The cleaning and repair task templates (window, mirror, stairs), registered over the plain ones under
// "Tasks/" + the task's name.
#pragma once

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace scenes {

std::shared_ptr<engine::Template> WindowLevelTemplate();
std::shared_ptr<engine::Template> MirrorLevelTemplate();
void RegisterWashLevels(engine::Resources& resources);

}  // namespace scenes

// The cleaning and repair task templates (dishes, kitchen table, window, mirror, stairs), registered over
// the plain ones under "Tasks/" + the task's name.
#pragma once

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace scenes {

std::shared_ptr<engine::Template> DishesLevelTemplate();
std::shared_ptr<engine::Template> TableKithenLevelTemplate();
std::shared_ptr<engine::Template> WindowLevelTemplate();
std::shared_ptr<engine::Template> MirrorLevelTemplate();
void RegisterWashLevels(engine::Resources& resources);

}  // namespace scenes

// The stairs task template, registered over the plain one under "Tasks/stairs".
#pragma once

#include <memory>

#include "engine/core/Template.h"

namespace scenes {

std::shared_ptr<engine::Template> StairsLevelTemplate();

}  // namespace scenes

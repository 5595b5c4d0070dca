// The object template of each task, registered as a resource under "Tasks/" + the task's E_Level name.
// A task without its own level yet gets the plain task (its name and the return button).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/E_Level.h"

namespace scenes {

std::string TaskTemplatePath(E_Level task);
void RegisterTaskTemplates(engine::Resources& resources);
// The plain task's template for one task (tests and the registry use it).
std::shared_ptr<engine::Template> PlainTaskTemplate(E_Level task);

}  // namespace scenes

/*
 * Fills the resource table with seven task templates, each made by its own factory and stored
 * under the path derived from its level value.
 */
#include "scenes/levels/WashLevels.h"

#include "scenes/levels/CleaningLevels.h"
#include "scenes/tasks/TaskTemplates.h"

namespace scenes {

// All seven templates are created during this call. The floor, cleaning and stairs factories are
// not declared in WashLevels.h, so the other includes are needed.
void RegisterWashLevels(engine::Resources& resources) {
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::dishes), DishesLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::tableKithen), TableKithenLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::window), WindowLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::mirror), MirrorLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::floor), FloorLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::cleaning), LoftCleaningLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::stairs), StairsLevelTemplate());
}

}  // namespace scenes

/*
 * Ties thirteen levels to their drag-and-drop task templates. Each call makes a template through
 * its factory and stores it in the resources under the path derived from the level's enum value,
 * so that path is the key a lookup must use. Nothing is kept here between calls.
 */
#include "scenes/levels/DragLevels.h"

#include "game/E_Level.h"
#include "scenes/tasks/TaskTemplates.h"

namespace scenes {

// Meant to run after the plain tasks are registered: sharing their paths is what lets these
// templates take their place.
void RegisterDragLevels(engine::Resources& resources) {
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::fridge), FridgeLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::shelf), ShelfLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::books), BooksLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::stove), StoveLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::bed), BedLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::cupboard), CupboardLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::pictures), PicturesLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::tableLoft), TableLoftLevelTemplate());
    // The one pair whose names differ: the tableCabinet level gets the study table template.
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::tableCabinet), StudyTableLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::trash), TrashLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::tv), TvLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::shoes), ShoesLevelTemplate());
    resources.Register<engine::Template>(TaskTemplatePath(E_Level::sofa), SofaLevelTemplate());
}

}  // namespace scenes

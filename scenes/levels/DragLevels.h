// The drag-and-drop task templates, registered over the plain ones.
#pragma once

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace scenes {

std::shared_ptr<engine::Template> FridgeLevelTemplate();
std::shared_ptr<engine::Template> ShelfLevelTemplate();
std::shared_ptr<engine::Template> BooksLevelTemplate();
std::shared_ptr<engine::Template> StoveLevelTemplate();
std::shared_ptr<engine::Template> BedLevelTemplate();
std::shared_ptr<engine::Template> CupboardLevelTemplate();
std::shared_ptr<engine::Template> PicturesLevelTemplate();
std::shared_ptr<engine::Template> TableLoftLevelTemplate();
std::shared_ptr<engine::Template> StudyTableLevelTemplate();
std::shared_ptr<engine::Template> TrashLevelTemplate();
std::shared_ptr<engine::Template> TvLevelTemplate();
std::shared_ptr<engine::Template> ShoesLevelTemplate();
std::shared_ptr<engine::Template> SofaLevelTemplate();

// Registers the templates under their task paths, replacing the plain tasks.
void RegisterDragLevels(engine::Resources& resources);

}  // namespace scenes

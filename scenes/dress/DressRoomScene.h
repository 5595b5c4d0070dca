// The dress-up scene "DessingRoom", loaded on top of the house: the character preview, the category tabs,
// a page of item cells from the object pool, the page buttons and the way back; and the item cell template.
#pragma once

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace scenes {

inline constexpr const char* kDressingItemViewPath = "UI/DressingItemView";

void RegisterDressRoom(engine::Resources& resources);
void BuildDressRoomScene(engine::Scene& scene);

}  // namespace scenes

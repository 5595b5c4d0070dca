// The animal characters of the house: one skeleton asset with the animations the game plays, a skin per
// animal and the dress-up equipment skins.
#pragma once

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace scenes {

inline constexpr const char* kCharacterSkeletonPath = "Skeleton/Character";

void RegisterCharacters(engine::Resources& resources);
// A skeleton animation of the character, drawn `scale` times its authored size, idling.
engine::SkeletonAnimation& AddCharacter(engine::SceneObject& object, float scale);

}  // namespace scenes

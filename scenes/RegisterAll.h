// Registers every authored asset, object template and scene of the game with a World, and its build list.
#pragma once

#include "engine/core/World.h"

namespace scenes {

void RegisterAll(engine::World& world);

}  // namespace scenes

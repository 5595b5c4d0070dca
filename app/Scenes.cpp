// The build with the game's authored scenes.
#include "app/BuildChoices.h"
#include "scenes/RegisterAll.h"

namespace app {

void RegisterScenes(engine::World& world) {
    scenes::RegisterAll(world);
}

}  // namespace app

// The build without the game's scenes: the program runs empty frames.
#include "app/BuildChoices.h"

namespace app {

void RegisterScenes(engine::World&) {}

}  // namespace app

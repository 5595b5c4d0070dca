// What this build of the program holds besides the headless host: the game's scenes and a window host, each
// present when CMake has its target (app/CMakeLists.txt picks one source file of each pair).
#pragma once

#include <optional>

namespace engine {
class World;
struct HostOptions;
}  // namespace engine

namespace app {

// Registers the game's scenes and build list in `world`; a build without them registers nothing.
void RegisterScenes(engine::World& world);

// Runs the game in a window and returns the program's exit code; none, after saying why, when this build
// has no window host or no window opens (the program then runs headless).
std::optional<int> RunInWindow(engine::World& world, const engine::HostOptions& options);

}  // namespace app

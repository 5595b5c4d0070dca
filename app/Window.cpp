// The build with the SDL2 window host.
#include <cstdio>

#include "app/BuildChoices.h"
#include "engine/host/window/WindowHost.h"

namespace app {

std::optional<int> RunInWindow(engine::World& world, const engine::HostOptions& options) {
    const engine::WindowResult w = engine::RunWindow(world, options);
    // Returning none rather than an exit code sends `main` on to the headless run, with the same
    // World and its already loaded scene.
    if (!w.opened) {
        std::printf("house: no window (%s); running headless instead\n", w.error.c_str());
        return std::nullopt;
    }
    // Zero seconds would divide by zero, so it prints 0.0; 120 frames in 2 s print 60.0.
    std::printf("house: %d frames in a window (%.1f frames per second)\n", w.framesRun,
                w.seconds > 0.0 ? w.framesRun / w.seconds : 0.0);
    if (!options.screenshot.empty())
        std::printf("house: screenshot %s\n",
                    w.screenshotWritten ? options.screenshot.c_str() : "not written");
    return 0;
}

}  // namespace app

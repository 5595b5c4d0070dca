#pragma once
// Runs a World without a display: a fixed delta per frame, a number of frames, rendering only when asked
// (the screenshot of the last frame). Ends early when the game quits.
#include "engine/host/HostOptions.h"

namespace engine {

class World;

struct HeadlessResult {
    int framesRun = 0;
    bool quitByGame = false;
    bool screenshotWritten = false;
};

HeadlessResult RunHeadless(World& world, const HostOptions& options);

}  // namespace engine

#pragma once
// Runs a World without a display: a fixed delta per frame, a number of frames, rendering only when asked
// (the screenshot of the last frame). Ends early when the game quits or on SIGTERM or SIGINT.
#include "engine/host/HostOptions.h"

namespace engine {

class World;

struct HeadlessResult {
    int framesRun = 0;
    bool quitByGame = false;
    int quitBySignal = 0;  // the signal that ended the run, or 0
    bool screenshotWritten = false;
};

HeadlessResult RunHeadless(World& world, const HostOptions& options);

}  // namespace engine

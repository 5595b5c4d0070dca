#pragma once
// Runs a World without a display: a fixed delta per frame, a number of frames, rendering only when asked
// (the screenshot of the last frame), on the run's own clock (UseRunClock), so that a run repeats exactly.
// Ends early when the game quits or on SIGTERM or SIGINT.
#include "engine/host/HostOptions.h"

namespace engine {

class World;
class WorkerLockstep;

struct HeadlessResult {
    int framesRun = 0;
    bool quitByGame = false;
    int quitBySignal = 0;  // the signal that ended the run, or 0
    bool screenshotWritten = false;
};

// Puts the World on the run's own clock: workers in lockstep with the frames and date-times moving only
// with them. RunHeadless does it itself; call it before loading the first scene to cover its creation too.
// Returns the lockstep whose held workers the host runs between frames.
WorkerLockstep& UseRunClock(World& world);

HeadlessResult RunHeadless(World& world, const HostOptions& options);

}  // namespace engine

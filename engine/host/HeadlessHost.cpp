/*
 * Drives a World through a bounded loop: held workers answer, one frame steps, the clock advances
 * by that frame's delta, then quits are checked. Both breaks and the frame limit lead on to the
 * screenshot, then Shutdown.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerLockstep.h"
#include "engine/core/World.h"
#include "engine/host/QuitSignals.h"
#include "engine/input/Input.h"

namespace engine {

WorkerLockstep& UseRunClock(World& world) {
    world.clock().FreezeAtNow();
    return WorkerLockstep::Enable(world);
}

HeadlessResult RunHeadless(World& world, const HostOptions& options) {
    HeadlessResult result;
    // Services are made on first use; this call makes Input exist before the first frame.
    world.Service<Input>();
    // Zero is kept: no frame runs, yet the screenshot and Shutdown still follow.
    int frames = options.frames >= 0 ? options.frames : 600;
    float dt = options.dt.value_or(1.0f / 60.0f);
    WorkerLockstep& workers = UseRunClock(world);
    QuitSignals signals;
    for (int i = 0; i < frames; ++i) {
        // Workers started so far answer here, between frames, whatever the machine's speed.
        workers.RunHeld();
        world.Step(dt);
        world.clock().Advance(world.time().unscaledDelta);
        ++result.framesRun;
        if (world.application().quitRequested()) {
            result.quitByGame = true;
            break;
        }
        // Reached only without a game quit, so when both come in one frame quitBySignal stays 0.
        if ((result.quitBySignal = signals.received()) != 0)
            break;
    }
    if (!options.screenshot.empty()) {
        if (options.writeScreenshot) {
            result.screenshotWritten = options.writeScreenshot(world, options.screenshot);
            if (!result.screenshotWritten)
                Log::Error("screenshot not written: " + options.screenshot.string());
        } else {
            Log::Error("screenshot requested but this build has no renderer: " + options.screenshot.string());
        }
    }
    world.Shutdown();
    return result;
}

}  // namespace engine

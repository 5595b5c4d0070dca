/*
 * Drives a World from a desktop window. RunWindow opens the host and repeats RunFrame, which polls
 * the window, passes pause changes, size and pointer events to the World and then steps it.
 * Drawing happens inside that step, because the constructor registers Render as a render-phase
 * callback. The World is borrowed and must outlive the host; the window, audio output and frame
 * image belong to the host.
 */
#include "WindowHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/host/QuitSignals.h"
#include "engine/input/Input.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/Screenshot.h"

namespace engine {

std::unique_ptr<WindowHost> WindowHost::Open(World& world, const WindowOptions& options, std::string* error) {
    auto window = SdlWindow::Open(options, error);
    if (!window)
        return nullptr;
    return std::unique_ptr<WindowHost>(new WindowHost(world, std::move(window)));
}

WindowHost::WindowHost(World& world, std::unique_ptr<SdlWindow> window)
    : world_(world), window_(std::move(window)) {
    world_.screen().SetSize(window_->Width(), window_->Height());
    // A person is at the desktop: links the game opens go to the system's handler.
    world_.application().handToDesktop = true;
    // The handle is the last declared member, so it is destroyed first, before the image and
    // window that Render uses.
    renderPhase_ = world_.phases().Add(Phase::Render, 0, "window.render", [this] { Render(); });
    std::string why;
    audio_ = AudioOutput::Open(world_.Service<AudioSystem>(), &why);
    if (!audio_)
        Log::Warning("no audio device, the game runs silently: " + why);
}

WindowHost::~WindowHost() = default;

bool WindowHost::RunFrame(float delta) {
    events_.clear();
    const bool open = window_->Poll(events_);
    // The phone's app pause: the game hears of it before its next frame (or its quit).
    for (const bool background : window_->TakeBackgroundChanges()) world_.SetPaused(background);
    // Events polled together with the close are dropped; pause changes have already been applied.
    if (!open)
        return false;
    const int w = window_->Width(), h = window_->Height();
    // The new size has to reach the World before the step, since Render sizes its image from the
    // World's screen.
    if (w != world_.screen().width() || h != world_.screen().height())
        world_.screen().SetSize(w, h);
    Input& pointer = world_.Service<Input>();
    for (const PointerEvent& e : events_) pointer.Push(e);
    // After a stall of 0.5 s the World advances by 0.1 s; a negative delta becomes 0.
    world_.Step(std::clamp(delta, 0.0f, kMaxDelta));
    return true;
}

void WindowHost::Render() {
    const int w = world_.screen().width(), h = world_.screen().height();
    if (frame_.Width() != w || frame_.Height() != h)
        frame_ = Image(w, h);
    RenderScreen(world_, frame_);
    window_->Present(frame_);
}

WindowResult RunWindow(World& world, const HostOptions& options, const WindowOptions& windowOptions) {
    WindowResult result;
    auto host = WindowHost::Open(world, windowOptions, &result.error);
    if (!host) {
        Log::Error("cannot open the window: " + result.error);
        return result;
    }
    result.opened = true;
    using Clock = std::chrono::steady_clock;
    // 1/60 s, cut to whole clock ticks: 16,666,666 on a nanosecond clock.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / WindowHost::kTargetFps));
    const auto start = Clock::now();
    auto last = start;
    auto next = start;
    // The first frame has no measured predecessor, so it gets the nominal 1/60 s.
    float delta = 1.0f / WindowHost::kTargetFps;
    QuitSignals signals;
    // A negative frame count means no limit; 0 runs no frame at all.
    while (options.frames < 0 || result.framesRun < options.frames) {
        if (!host->RunFrame(delta)) {
            result.closedByUser = true;
            break;
        }
        ++result.framesRun;
        if (world.application().quitRequested()) {
            result.quitByGame = true;
            break;
        }
        if ((result.quitBySignal = signals.received()) != 0)
            break;
        // Hold the target rate: sleep to the next tick; a late frame starts the next one at once.
        next += period;
        // The deadline moves by whole periods, so a small oversleep does not add up. A frame
        // ending at 40 ms against a 33.3 ms tick resets the deadline to 40 ms, which avoids a
        // burst of catch-up frames.
        auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;
        }
        // Read again after the sleep, so delta covers the wait as well as the work.
        now = Clock::now();
        delta = std::chrono::duration<float>(now - last).count();
        last = now;
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!options.screenshot.empty()) {
        result.screenshotWritten = options.writeScreenshot
                                       ? options.writeScreenshot(world, options.screenshot)
                                       : WriteScreenshot(world, options.screenshot);
        if (!result.screenshotWritten)
            Log::Error("screenshot not written: " + options.screenshot.string());
    }
    // Comes after the screenshot, which still needs the World's content.
    world.Shutdown();
    return result;
}

}  // namespace engine

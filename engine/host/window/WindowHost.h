#pragma once
// The SDL2 window host: each frame it turns the window's mouse and touch events into pointer input,
// the window's going to the background and coming back into the World's pause and resume,
// steps the World in real time (capped), rasterises the screen at the window's own size during the
// render phase and shows it; the loop holds the target frame rate. The World's sound plays through an
// audio device when one can be opened.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/host/HostOptions.h"
#include "engine/host/window/AudioOutput.h"
#include "engine/host/window/SdlWindow.h"
#include "engine/render/raster/Image.h"

namespace engine {

class World;

struct WindowResult {
    bool opened = false;
    std::string error;  // why the window could not open
    int framesRun = 0;
    bool closedByUser = false;
    bool quitByGame = false;
    int quitBySignal = 0;  // SIGTERM or SIGINT ended the run as a quit
    bool screenshotWritten = false;
    double seconds = 0.0;  // wall time of the loop
};

class WindowHost {
public:
    static constexpr int kTargetFps = 60;
    static constexpr float kMaxDelta = 0.1f;  // a stalled frame does not jump the game ahead further

    // Null, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<WindowHost> Open(World& world, const WindowOptions& options,
                                            std::string* error = nullptr);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // One frame of `delta` seconds: events, the World's step (rendering and showing inside it).
    // False once the window was asked to close (the frame is then not run).
    bool RunFrame(float delta);
    const Image& lastFrame() const { return frame_; }
    SdlWindow& window() { return *window_; }
    // Null when no audio device could be opened (the game then runs silently).
    const AudioOutput* audio() const { return audio_.get(); }

private:
    WindowHost(World& world, std::unique_ptr<SdlWindow> window);
    void Render();

    World& world_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<AudioOutput> audio_;
    Image frame_;
    std::vector<PointerEvent> events_;
    Subscription renderPhase_;
};

// The program's window loop: real-time frames paced to the target rate until the window closes, the
// game quits or `options.frames` frames ran; then the screenshot when asked, and the World's shutdown.
WindowResult RunWindow(World& world, const HostOptions& options, const WindowOptions& window = {});

}  // namespace engine

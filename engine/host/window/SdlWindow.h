#pragma once
// The SDL2 window: opens scaled to fit the desktop, shows rendered images at its own size, turns
// mouse and touch into one pointer (touch is not also delivered as mouse) and tells when it goes to the
// background (minimised or hidden) and comes back, as a phone's app pause and resume.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/render/raster/Image.h"

namespace engine {

struct WindowOptions {
    std::string title = "House";
    int referenceWidth = 1080;
    int referenceHeight = 1920;
    int width = 0;  // 0: the reference size scaled to fit the desktop
    int height = 0;
    bool hidden = false;
};

class SdlWindow {
public:
    // Null, with the reason in `error`, when no display can be opened.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Appends the pending pointer events in screen points (origin bottom left); false once the window was
    // asked to close.
    bool Poll(std::vector<PointerEvent>& events);
    bool CloseRequested() const { return closeRequested_; }
    // The background changes seen since the last call, in order: true when the window was minimised or
    // hidden, false when it came back. Never the same value twice in a row; a focus change is none.
    std::vector<bool> TakeBackgroundChanges();

    // Size of the drawable area in pixels.
    int Width() const;
    int Height() const;
    // Shows the image (scaled when its size differs from the window's).
    bool Present(const Image& image);

private:
    struct Handles;
    Vector2 ScreenPoint(float windowX, float windowY) const;
    void OnWindowEvent(unsigned char event);
    void SetBackground(bool background);
    explicit SdlWindow(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
    bool closeRequested_ = false;
    bool background_ = false;
    std::vector<bool> backgroundChanges_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    long long finger_ = 0;  // the touch that is the pointer; later fingers are ignored
};

}  // namespace engine

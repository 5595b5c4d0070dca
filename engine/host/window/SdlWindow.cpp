#include "SdlWindow.h"

#include "X11WindowGuard.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

// Under the leak checker of sanitizer builds: the system's display libraries (D-Bus, X11) keep a few
// allocations until the process ends. Without a sanitizer nothing reads this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libSDL2\nleak:libX11.so\nleak:libxcb.so\n";
}

namespace engine {

struct SdlWindow::Handles {
    SDL_Window* window = nullptr;
    std::unique_ptr<X11WindowGuard> guard;  // a window destroyed from outside ends the loop as a quit

    ~Handles() {
        if (window)
            SDL_DestroyWindow(window);
        // The video subsystem stays up for the process: quitting it unloads the display libraries SDL
        // loaded while they still hold memory.
    }
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
    // A touch is the pointer itself; SDL must not echo it as mouse events, nor mouse as touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Our frames are ready pixels: the window's own surface takes them as they are (shared memory on
    // X11). Without this SDL puts a GL texture behind the surface, and where GL is in software (Xvfb,
    // remote desktops) presenting then costs more than drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a desktop SDL would fall back to an off-screen driver that nobody can see.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        if (error) {
            *error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        }
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, options.referenceWidth, options.referenceHeight};
        SDL_GetDisplayUsableBounds(0, &usable);
        double scale = std::min(
            {1.0, usable.w * 0.95 / options.referenceWidth, usable.h * 0.9 / options.referenceHeight});
        w = std::max(1, static_cast<int>(std::lround(options.referenceWidth * scale)));
        h = std::max(1, static_cast<int>(std::lround(options.referenceHeight * scale)));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    handles->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (handles->window == nullptr) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    handles->guard = std::make_unique<X11WindowGuard>(handles->window);
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(handles)));
}

SdlWindow::SdlWindow(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::Poll(std::vector<PointerEvent>& events) {
    using Kind = PointerEvent::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(e.window.event);
                break;
            case SDL_SYSWMEVENT:
                handles_->guard->See(e);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
                    events.push_back({Kind::Move, ScreenPoint(static_cast<float>(e.motion.x),
                                                              static_cast<float>(e.motion.y))});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_)
                    break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (down == mouseDown_)
                    break;
                mouseDown_ = down;
                events.push_back(
                    {down ? Kind::Press : Kind::Release,
                     ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (mouseDown_)
                    break;
                // Touch coordinates are normalised to the window.
                const float x = e.tfinger.x * static_cast<float>(Width());
                const float y = e.tfinger.y * static_cast<float>(Height());
                if (fingerDown_ && e.tfinger.fingerId != finger_)
                    break;
                if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    events.push_back({Kind::Press, ScreenPoint(x, y)});
                } else if (e.type == SDL_FINGERUP && fingerDown_) {
                    fingerDown_ = false;
                    events.push_back({Kind::Release, ScreenPoint(x, y)});
                } else if (e.type == SDL_FINGERMOTION && fingerDown_) {
                    events.push_back({Kind::Move, ScreenPoint(x, y)});
                }
                break;
            }
            default:
                break;
        }
    }
    if (handles_->guard->Gone())
        closeRequested_ = true;
    return !closeRequested_;
}

void SdlWindow::OnWindowEvent(unsigned char event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
        // A window manager may send both of a pair (minimised and hidden, shown and restored).
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetBackground(false);
            break;
        default:
            break;
    }
}

void SdlWindow::SetBackground(bool background) {
    if (background == background_)
        return;
    background_ = background;
    backgroundChanges_.push_back(background);
}

std::vector<bool> SdlWindow::TakeBackgroundChanges() {
    return std::exchange(backgroundChanges_, {});
}

// In a window 972 high, a y of 0 at the top becomes 972, and 972 becomes 0.
Vector2 SdlWindow::ScreenPoint(float x, float y) const {
    // Screen points have their origin at the bottom left.
    return {x, static_cast<float>(Height()) - y};
}

int SdlWindow::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    return w;
}

int SdlWindow::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    return h;
}

bool SdlWindow::Present(const Image& image) {
    // Fetched for each image, because a resize invalidates the earlier surface. The window owns
    // it, so it is not freed here.
    SDL_Surface* surface = SDL_GetWindowSurface(handles_->window);
    if (surface == nullptr || image.Empty())
        return false;
    // Our words are R, G, B, A in memory order whatever the machine's endianness.
    auto* pixels = const_cast<std::uint32_t*>(image.Words().data());
    // Equal sizes need only a pixel format conversion straight into the surface. A source row is
    // width * 4 bytes, while the surface's own pitch may include padding.
    if (image.Width() == surface->w && image.Height() == surface->h) {
        if (SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, pixels,
                              image.Width() * 4, surface->format->format, surface->pixels,
                              surface->pitch) != 0) {
            return false;
        }
    } else {
        // This surface borrows the image's pixels without copying them, so freeing it leaves the
        // image intact.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.Width(), image.Height(), 32,
                                                                 image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (source == nullptr)
            return false;
        // A surface with alpha blends by default, which would mix translucent pixels with what the
        // window showed before; this copies them as they are.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(source, nullptr, surface, nullptr);
        SDL_FreeSurface(source);
    }
    // The pixels reach the screen only with this call.
    return SDL_UpdateWindowSurface(handles_->window) == 0;
}

}  // namespace engine

#include "X11WindowGuard.h"

#include <SDL_syswm.h>

#include <atomic>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(HOUSE_X11)
#include <X11/Xlib.h>
#endif

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(HOUSE_X11)
namespace {

// Xlib calls its error handler on the thread that reads the reply; one window is watched at a time.
std::atomic<unsigned long> g_watched{0};
std::atomic<bool> g_gone{false};
XErrorHandler g_previous = nullptr;
bool g_installed = false;

int OnXError(Display* display, XErrorEvent* error) {
    const unsigned long watched = g_watched.load();
    // Once the window is gone, SDL's own clean-up of it fails too: those errors are expected.
    if (watched != 0 && (error->resourceid == watched || g_gone.load())) {
        g_gone = true;
        return 0;
    }
    return g_previous ? g_previous(display, error) : 0;
}

}  // namespace
#endif

X11WindowGuard::X11WindowGuard(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(HOUSE_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    window_ = info.info.x11.window;
    g_gone = false;
    g_watched = window_;
    if (!g_installed) {
        // Installed once, after SDL's own handler, which it chains to; it stays for the process because
        // Xlib may report a failed request long after it was made.
        g_previous = XSetErrorHandler(OnXError);
        g_installed = true;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)window;
#endif
}

X11WindowGuard::~X11WindowGuard() {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(HOUSE_X11)
    // Errors of the window's own destruction may still come; g_gone keeps them swallowed until the next
    // window is watched.
    if (window_ != 0)
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
#endif
}

bool X11WindowGuard::Gone() const {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(HOUSE_X11)
    return window_ != 0 && g_gone.load();
#else
    return false;
#endif
}

void X11WindowGuard::See(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(HOUSE_X11)
    if (window_ == 0 || event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == window_)
        g_gone = true;
#else
    (void)event;
#endif
}

}  // namespace engine

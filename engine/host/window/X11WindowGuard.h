#pragma once
// Keeps an X11 window that something else destroyed (a `windowclose`, a killed window manager) from
// ending the program: Xlib's default error handler would exit on the first request to the dead window,
// skipping the quit. The guard turns that into a close request that the window loop ends as a quit.

#include <SDL.h>

namespace engine {

class X11WindowGuard {
public:
    // Watches the window when SDL drives it through X11; does nothing on other video drivers.
    explicit X11WindowGuard(SDL_Window* window);
    ~X11WindowGuard();
    X11WindowGuard(const X11WindowGuard&) = delete;
    X11WindowGuard& operator=(const X11WindowGuard&) = delete;

    // The window has been destroyed from outside (its destroy notice came, or a request to it failed).
    bool Gone() const;
    // Reads the destroy notice among SDL's system events.
    void See(const SDL_Event& event);

private:
    unsigned long window_ = 0;  // the X window id; 0 when not on X11
};

}  // namespace engine

/*
 * Opens a second X connection, looks through the root window's direct children for the given
 * title, destroys the first match and reports whether it found one.
 */
#include "tests/engine/host_window/OutsideWindowKiller.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace engine::testing {

bool DestroyWindowFromOutside(const char* title) {
    Display* other = XOpenDisplay(nullptr);
    if (other == nullptr)
        return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool done = false;
    XQueryTree(other, DefaultRootWindow(other), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !done; ++i) {
        char* name = nullptr;
        if (XFetchName(other, children[i], &name) && name != nullptr) {
            if (std::string(name) == title) {
                XDestroyWindow(other, children[i]);
                done = true;
            }
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    // Sends the request and waits until the server has handled it, so the window is gone before
    // this returns.
    XSync(other, False);
    XCloseDisplay(other);
    return done;
}

}  // namespace engine::testing

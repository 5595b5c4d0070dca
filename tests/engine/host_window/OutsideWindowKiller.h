#pragma once
// What another X client does to our window in tests (kept apart: Xlib's macros clash with GoogleTest).

namespace engine::testing {

// Destroys the top-level window of that title from a connection of its own, as `xdotool windowclose`
// does; false when there is no X server or no such window.
bool DestroyWindowFromOutside(const char* title);

}  // namespace engine::testing

// Tells whether the pointer is over the HUD, so that taps there do not reach the house.
#pragma once

class UI_Util {
public:
    // True when a UI element (on the layer named "UI") lies under the current pointer position.
    static bool IsPointerOverUIElement();
};

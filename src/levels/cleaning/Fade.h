// The fade of a cleaned target: one step down while the value is above its floor.
#pragma once

// Lowers `value` by `step` and returns true while it is above `floor`; false (unchanged) once it is not:
// the target is clean.
inline bool FadeStep(float& value, float floor, float step) {
    if (value <= floor)
        return false;
    value -= step;
    return true;
}

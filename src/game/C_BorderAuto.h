// Snaps its object's x to the left or right screen edge.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

// Nine-position anchor, row by row from upper-left (0) to lower-right (8).
enum class BorderAnchor : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class C_BorderAuto : public engine::Behaviour {
public:
    BorderAnchor me_position = BorderAnchor::MiddleCenter;

    // Middle-left and middle-right move the object's world x to that screen edge; others do nothing.
    void StartGame();
};

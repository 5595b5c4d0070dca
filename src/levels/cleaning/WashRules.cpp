/*
 * Defines the two rule sets; the included header's extern declarations give them external linkage,
 * which a const at namespace scope would otherwise lack in C++.
 */
#include "levels/cleaning/WashRules.h"

const WashRules kWindowWash{
    .level = E_Level::window,
    .bubblesToWash = 25,
    .bubblePace = 0.0f,
    .effectOnAnyHit = false,
    .washStarsZStep = 0.1f,
    .doneLevelBeforeDoneGame = true,
    .handsBackIcon = true,
};

const WashRules kMirrorWash{
    .level = E_Level::mirror,
    .bubblesToWash = 12,
    .bubblePace = 0.06f,
    .effectOnAnyHit = true,
    .washStarsZStep = -0.1f,
    .doneLevelBeforeDoneGame = false,
    .handsBackIcon = false,
};

// The numbers and switches in which the window and mirror wash-and-wipe levels differ as levels; the
// shared manager and washing tool read them, each named class hands out its level's set. What differs
// per tool or per bubble is in their own rows (ToolRow, BubbleRow).
#pragma once

#include "game/E_Level.h"

struct WashRules {
    E_Level level;
    int bubblesToWash;  // bubbles that end the washing phase
    // Seconds over dirt between two bubbles, carried over between releases and plays; 0: a bubble on every
    // drag frame over dirt (and the washing loop requested on every such frame, not only with a bubble).
    float bubblePace;
    bool effectOnAnyHit;  // washing effect shown on any hit; otherwise only on dirt, left as it was elsewhere
    float washStarsZStep;
    bool doneLevelBeforeDoneGame;  // OnDoneLevel before DoneGame (which then slides the return button out)
    bool handsBackIcon;            // the hand-back passes the level's house icon
};

extern const WashRules kWindowWash;
extern const WashRules kMirrorWash;

// Shared numbers of both levels.
namespace wash {
inline constexpr float kMudGrowSpeed = 0.8f;
inline constexpr float kDoneWait = 1.0f;
inline constexpr int kMudAnimated = 4;  // dirt spots 0 to 3 grow in
}  // namespace wash

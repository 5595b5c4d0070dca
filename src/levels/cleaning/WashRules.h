// The numbers and switches in which the window and mirror wash-and-wipe levels differ; the shared
// manager, tools and bubbles read them, each named class hands out its level's set.
#pragma once

#include <string_view>

#include "game/E_Level.h"

struct WashRules {
    E_Level level;
    int bubblesToWash;  // bubbles that end the washing phase
    // Seconds over dirt between two bubbles, carried over between releases and plays; 0: a bubble on every
    // drag frame over dirt (and the washing loop requested on every such frame, not only with a bubble).
    float bubblePace;
    bool effectOnAnyHit;  // washing effect shown on any hit; otherwise only on dirt, left as it was elsewhere
    float washStarsZStep;
    std::string_view washReleaseClick;  // OnClick posted on the washing tool's release; empty: none
    std::string_view ragReleaseClick;
    bool arrowAfterReturn;  // the end of a return puts the hint arrow back on the tool
    bool ragHidesArrow;     // every rag drag frame hides the hint arrow first
    bool parkAtOrigin;      // tools parked at local (startX(0), 0, 0); otherwise y and z kept
    float fadeThreshold;    // a bubble fades while its alpha is above this, then counts
    float fadeStep;         // per rag frame, or per second when fadePerSecond
    bool fadePerSecond;
    bool countedStaysDrawn;  // a counted bubble goes back to its local origin still drawn; else it hides in
                             // place
    bool bubbleStartShows;   // a bubble's reset shows its drawn part
    bool ragDoneStars;       // stars at the rag when the level completes
    float ragDoneZStep;
    bool doneLevelBeforeDoneGame;  // OnDoneLevel before DoneGame (which then slides the return button out)
    bool handsBackIcon;            // the hand-back passes the level's house icon
};

extern const WashRules kWindowWash;
extern const WashRules kMirrorWash;

// Shared numbers of both levels.
namespace wash {
inline constexpr float kRayLength = 10.0f;
inline constexpr float kSlideInSpeed = 1.0f;
inline constexpr float kReturnSpeed = 2.0f;
inline constexpr float kMudGrowSpeed = 0.8f;
inline constexpr float kBubblePopSpeed = 1.0f;
inline constexpr float kBubblePulseSpeed = 0.3f;
inline constexpr float kDoneWait = 1.0f;
inline constexpr int kMudAnimated = 4;   // dirt spots 0 to 3 grow in
inline constexpr int kClickTake = 6;     // SoundDefine TakeItems
inline constexpr int kClickReturn = 16;  // SoundDefine ReturnItem
inline constexpr int kLoopWipe = 3;
inline constexpr int kLoopWash = 4;
inline constexpr float kLoopVolume = 1.0f;
inline constexpr float kArrowY = 1.2f;
inline constexpr float kArrowScale = 2.0f;
}  // namespace wash

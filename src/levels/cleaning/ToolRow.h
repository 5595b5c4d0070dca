// The numbers and switches in which the cleaning tools differ (press, drag, ray, slides, return, leaving);
// each tool class holds one constant row, as the drag props hold their MoverRow.
#pragma once

#include <optional>
#include <string_view>

#include "game/SoundDefine.h"

struct ToolRow {
    // Press: the click played (the hint arrows are hidden with it); none: the press does nothing.
    std::optional<int> pressClick = Slot(SoundDefine::TakeItems);
    // Drag frames whose pointer moved less than this in x and y from the last accepted one are ignored.
    float minMove = 0.0f;
    std::optional<float> dragZ = {};     // world z while dragged; none: the tool's own z
    bool dragHidesArrow = false;         // every drag frame hides the hint arrow first
    bool rayBackward = false;            // the ray runs along the negated forward axis
    std::string_view hitTag = {};        // the tag of what the tool works on
    int loopSlot = 0;                    // the long loop played while it works, at volume 1
    std::string_view releaseClick = {};  // OnClick posted on release; empty: none
    // Slide-in.
    float slideInSpeed = 1.0f;
    std::optional<int> slideInClick = {};   // played as the slide starts
    std::optional<float> slideLocalZ = {};  // local z while sliding in; none: kept
    bool arrowAfterSlideIn = true;
    bool slideInRekeysReturn =
        false;                  // the slide-in's end moves the return curves' end keys to where it stopped
    bool parkAtOrigin = false;  // parked at local (startX(0), 0, 0); otherwise y and z kept
    // Return to rest after a release.
    float returnSpeed = 2.0f;
    bool arrowAfterReturn = false;
    std::optional<int> returnClick = Slot(SoundDefine::ReturnItem);  // played as the return starts
    bool returnStopsLoop = false;                                    // the long loop stops as it starts
    bool inactiveWhileReturning = false;
    // Leaving once the tool's work is done (ExitsAfterReturn): after its next return and a wait of
    // exitWait seconds the slide-in runs backwards; then the tool answers the pointer or not.
    float exitWait = 0.0f;
    bool activAfterExit = false;
    // Leaving at the end of its work: straight to this local x at its height, or, with none, back to rest
    // and then the slide-in run backwards.
    std::optional<float> outLocalX = {};
    float outSpeed = 2.0f;
    bool doneStars = false;  // a star burst at the tool as it leaves
    float doneZStep = 0.0f;
};

// Shared numbers of the tools.
namespace tool {
inline constexpr float kRayLength = 10.0f;
inline constexpr float kArrowY = 1.2f;
inline constexpr float kArrowScale = 2.0f;
inline constexpr int kClickReturn = Slot(SoundDefine::ReturnItem);
inline constexpr float kLoopVolume = 1.0f;
}  // namespace tool

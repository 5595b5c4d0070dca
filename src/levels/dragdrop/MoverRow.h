// The numbers in which the draggable props of the levels differ: click text, pick-up, drag depth, drop
// test, flights and entry. Each prop class holds one constant row.
#pragma once

#include "game/SoundDefine.h"

enum class MoverEntry {
    SlideX,       // world x from where the item stands to its home slot
    SlideY,       // world y likewise
    PopIn,        // local scale (c, c, 1) on the entry curve
    LocalSlideX,  // local x from entryFrom to entryTo, whatever the item's place
    Wait,         // no motion of its own: ready once the entry's time has passed
};

enum class MoverPickScale {
    Keep,             // no change
    One,              // local scale (1, 1, 1)
    FirstScaleTimes,  // firstScale times pickFactor
};

enum class MoverRayFrom {
    Self,           // the item's own position
    Anchor,         // the ray anchor mh_ray
    SelfXYAnchorZ,  // the item's x and y at the anchor's depth
};

enum class MoverStars {
    Drop,  // at the release, where the item was let go
    End,   // at the end of the used flight
};

// Where a flight runs: in world space, or in the local space of the item's parent (the hit object for a
// used flight, the home parent for a return).
enum class MoverSpace {
    World,
    Local,
};

// A flight's end keys: re-keyed to its destination (the marker's spot or home in world space, the parent's
// origin in local space), or kept as the scene authored them.
enum class MoverEnds {
    Destination,
    Scene,
};

// The depth of a used flight: the destination's, a fixed local z, or the prop's z curve.
enum class MoverUsedZ {
    Destination,
    Fixed,
    Curve,
};

// What the end of a return flight puts right.
enum class MoverReturnEnd {
    RestDepth,          // world z back to _zStart
    LocalOrigin,        // local position (0, 0, 0)
    LocalOriginAtRest,  // local position (0, 0, _zStart)
    Nothing,
};

struct MoverRow {
    const char* clickText = "";
    MoverPickScale pickScale = MoverPickScale::Keep;
    float pickFactor = 1.5f;
    bool restoreScale = false;  // the release puts firstScale back
    int pickSound = Slot(SoundDefine::TakeItems);
    // The item is set upright: world rotation reset at the pick-up and at the used flight's start, local
    // rotation reset when it misses.
    bool upright = false;
    bool pickOnFirstDrag = false;  // a press that did not pick up picks up on its first drag frame
    // A drag frame of a hold that has not picked up catches the item even while it pops in or flies home:
    // that motion stops and the item is picked up and ready.
    bool dragTakesOver = false;
    bool dragAtOwnZ = false;  // else at dragZ
    float dragZ = 0.0f;
    MoverRayFrom rayFrom = MoverRayFrom::Self;
    int rays = 5;
    MoverStars stars = MoverStars::Drop;
    float starsZStep = 0.01f;
    float usedSpeed = 5.0f;
    float usedArc = 1.0f;
    float returnSpeed = 2.0f;
    MoverEntry entry = MoverEntry::SlideX;
    float entrySpeed = 2.0f;
    const char* entryRoutine = "IEActiv";
    float entryFrom = 0.0f;  // the keys of a LocalSlideX entry
    float entryTo = 0.0f;
    bool restDepthLocal = false;    // _zStart is the local z at the reset, else the world z
    float homeScale = 0.0f;         // local scale (s, s, 1) at the start and when flying home; 0: left alone
    bool homeKeepsWorld = false;    // the start parents the item keeping its world placement (scale included)
    bool homeScaleOnReturn = true;  // else the return keeps the scale the release restored
    // Used flight: a local flight is parented to the hit object first, keeping its world placement.
    MoverSpace usedSpace = MoverSpace::World;
    MoverEnds usedEnds = MoverEnds::Destination;
    bool arcAbsolute = false;  // the Y curve's middle key at usedArc itself, not start + usedArc
    MoverUsedZ usedZ = MoverUsedZ::Destination;
    float usedLocalZ = 0.0f;  // with MoverUsedZ::Fixed
    // Return flight.
    MoverSpace returnSpace = MoverSpace::World;
    MoverEnds returnEnds = MoverEnds::Destination;
    MoverReturnEnd returnEnd = MoverReturnEnd::RestDepth;
    bool returnSound = true;
};

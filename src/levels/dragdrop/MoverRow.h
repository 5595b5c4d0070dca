// The numbers in which the draggable props of the levels differ: click text, pick-up, drag depth, drop
// test, flights and entry. Each prop class holds one constant row.
#pragma once

#include "game/SoundDefine.h"

enum class MoverEntry {
    SlideX,  // world x from where the item stands to its home slot
    SlideY,  // world y likewise
    PopIn,   // local scale (c, c, 1) on the entry curve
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

struct MoverRow {
    const char* clickText = "";
    MoverPickScale pickScale = MoverPickScale::Keep;
    float pickFactor = 1.5f;
    bool restoreScale = false;  // the release puts firstScale back
    int pickSound = Slot(SoundDefine::TakeItems);
    bool pickOnFirstDrag = false;  // a press that did not pick up picks up on its first drag frame
    bool dragAtOwnZ = false;       // else at dragZ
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
    float homeScale = 0.0f;  // local scale (s, s, 1) at the start and when flying home; 0: left alone
};

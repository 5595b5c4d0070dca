// The rows that families of drag props share; each prop of a family varies its family's row (Vary) with
// its own click text and numbers.
#pragma once

#include "levels/dragdrop/MoverRow.h"
#include "levels/dragdrop/Vary.h"

namespace mover {

// Popped in on its place and picked up at 1.5 times its scale, which the release puts back.
inline constexpr MoverRow kPopInRow{
    .pickScale = MoverPickScale::FirstScaleTimes,
    .pickFactor = 1.5f,
    .restoreScale = true,
    .entry = MoverEntry::PopIn,
    .entrySpeed = 0.8f,
};

// Popped in on a start place and set upright when picked up, dragged at its own depth and flown home in
// its parent's space: the shoes and the desk items.
inline constexpr MoverRow kUprightPlaceRow = Vary(kPopInRow, [](MoverRow& r) {
    r.upright = true;
    r.dragAtOwnZ = true;
    r.rayFrom = MoverRayFrom::Anchor;
    r.stars = MoverStars::End;
    r.starsZStep = -0.1f;
    r.usedSpeed = 4.0f;
    r.entryRoutine = "IEActivGame";
    r.returnSpace = MoverSpace::Local;
    r.returnEnds = MoverEnds::Destination;
    r.returnEnd = MoverReturnEnd::Nothing;
});

// Popped in, dragged at depth -4, both flights in the parent's space along the keys the scene authored:
// the bed items and the toys.
inline constexpr MoverRow kSceneFlightRow = Vary(kPopInRow, [](MoverRow& r) {
    r.dragZ = -4.0f;
    r.rayFrom = MoverRayFrom::SelfXYAnchorZ;
    r.stars = MoverStars::End;
    r.starsZStep = -0.5f;
    r.usedSpeed = 1.2f;
    r.entryRoutine = "IEStartGame";
    r.usedSpace = MoverSpace::Local;
    r.usedEnds = MoverEnds::Scene;
    r.usedZ = MoverUsedZ::Curve;
    r.returnSpace = MoverSpace::Local;
    r.returnEnds = MoverEnds::Scene;
    r.returnEnd = MoverReturnEnd::LocalOrigin;
});

// A dish popped in on its home point and dragged at depth -2 onto its place, tested by rays from itself:
// the stove's dishes and the kitchen table's.
inline constexpr MoverRow kDishRow = Vary(kPopInRow, [](MoverRow& r) {
    r.pickSound = Slot(SoundDefine::DishesTake);
    r.dragZ = -2.0f;
    r.rayFrom = MoverRayFrom::Self;
});

// Waiting small in a queue slot it slides into along y, picked up at scale one and dragged at depth -2,
// tested by rays from itself: the drying rack's dishes, the shelf objects and the fridge products.
inline constexpr MoverRow kQueueSlotRow{
    .pickScale = MoverPickScale::One,
    .dragZ = -2.0f,
    .rayFrom = MoverRayFrom::Self,
    .entry = MoverEntry::SlideY,
};

}  // namespace mover

// A tool of the loft table task: parked until the hand brings it, taken from the hand and dragged into its
// place in the box, where it stays.
#pragma once

#include "levels/dragdrop/PropMover.h"

class C_TableLoftMananger;

class C_InstrumentMover : public PropMover<C_InstrumentMover> {
public:
    static constexpr MoverRow kRow{
        .clickText = "instrument_mover",
        .pickScale = MoverPickScale::FirstScaleTimes,
        .pickFactor = 1.5f,
        .restoreScale = true,
        .pickSound = Slot(SoundDefine::TakeItems),
        .dragZ = -2.2f,
        .rayFrom = MoverRayFrom::Anchor,
        .rays = 5,
        .stars = MoverStars::Drop,
        .starsZStep = 0.01f,
        .usedSpeed = 5.0f,
        .usedArc = 1.0f,
        .returnSpeed = 2.0f,
        .entry = MoverEntry::Wait,
        .entrySpeed = 1.2f,  // as long as the hand takes to come in
        .returnEnd = MoverReturnEnd::Nothing,
    };

    C_InstrumentMover() : PropMover(kRow, kParts) {}

    engine::Ref<C_TableLoftMananger> c_tableLoftMananger;
    engine::Ref<engine::SceneObject> mh_parentStart;  // parked there, and kept there once placed
    engine::Curve usedX;
    engine::Curve usedY;
    // The spot in the hand, taken once the hand has come in: home of the return flight. (A point, where
    // the queue props keep a slot transform under the same name.)
    engine::Vector3 _usedPos;

    void StartGame();
    void AcrivInstrument(engine::Ref<engine::SceneObject> parent);

protected:
    void OnEntryEnd() override;
    engine::Vector3 HomePosition() override { return _usedPos; }
    void OnPlaced() override;

private:
    engine::Curve noEntryCurve_;  // the entry is a wait
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_InstrumentMover> kParts{.entry = &C_InstrumentMover::noEntryCurve_,
                                                          .usedX = &C_InstrumentMover::usedX,
                                                          .usedY = &C_InstrumentMover::usedY};
};

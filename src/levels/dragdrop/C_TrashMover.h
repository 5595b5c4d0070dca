// A piece of litter: pops up on a random start place and is dragged into the bin. One piece at a time: the
// manager's lock names the piece that owns the pointer, and a drag catches a piece that pops in or flies
// back.
#pragma once

#include "levels/dragdrop/PropMover.h"

class C_TrashMananger;

class C_TrashMover : public PropMover<C_TrashMover> {
public:
    static constexpr MoverRow kRow{
        .clickText = "trash",
        .pickScale = MoverPickScale::FirstScaleTimes,
        .pickFactor = 1.5f,
        .restoreScale = true,
        .pickSound = Slot(SoundDefine::TakeItems),
        .dragTakesOver = true,
        .dragZ = -5.0f,
        .rayFrom = MoverRayFrom::Anchor,
        .rays = 5,
        .stars = MoverStars::End,
        .starsZStep = -0.5f,
        .usedSpeed = 1.2f,
        .usedArc = 4.0f,
        .returnSpeed = 2.0f,
        .entry = MoverEntry::PopIn,
        .entrySpeed = 0.8f,
        .entryRoutine = "IEStartGame",
        .restDepthLocal = true,  // the piece's rest depth is its local z under its start place
        .usedSpace = MoverSpace::Local,
        .usedEnds = MoverEnds::Destination,
        .arcAbsolute = true,
        .usedZ = MoverUsedZ::Curve,
        .returnSpace = MoverSpace::Local,
        .returnEnds = MoverEnds::Scene,
        .returnEnd = MoverReturnEnd::LocalOriginAtRest,
    };
    static constexpr const char* kBinTag = "Trashcan";

    C_TrashMover() : PropMover(kRow, kParts) {}

    engine::Ref<C_TrashMananger> c_trashMananger;
    engine::Ref<engine::SceneObject> mh_trashcan;  // shown while the piece rests, hidden while it is held
    engine::Curve ac_startScale;
    engine::Curve ac_usedX;
    engine::Curve ac_usedY;
    engine::Curve ac_usedZ;
    engine::Curve ac_usedScale;
    int id = 0;
    bool onHold = false;

    void StartGame(engine::Ref<engine::SceneObject> parent);

protected:
    bool IsTarget(const engine::SceneObject& hit) const override;
    bool& PressFlag() override { return onHold; }
    bool TakePointer(PointerPhase phase) override;
    void OnPickUp() override;
    void OnMiss() override;
    void OnUsedStart() override;
    void OnUsedStep(float step) override;
    void OnPlaced() override;

private:
    void ShowTrashcan(bool shown);
    engine::Routine IEFreeLock();

    bool dropPlayed_ = false;
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_TrashMover> kParts{.entry = &C_TrashMover::ac_startScale,
                                                     .usedX = &C_TrashMover::ac_usedX,
                                                     .usedY = &C_TrashMover::ac_usedY,
                                                     .usedZ = &C_TrashMover::ac_usedZ,
                                                     .usedScale = &C_TrashMover::ac_usedScale};
};

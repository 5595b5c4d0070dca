// A piece of litter: pops up on a random start place and is dragged into the bin. One piece at a time: the
// manager's lock names the piece that owns the pointer, and a drag catches a piece that pops in or flies
// back.
#pragma once

#include "levels/dragdrop/DragMover.h"

class C_TrashMananger;

class C_TrashMover : public DragMover {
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

    C_TrashMover() : DragMover(kRow) {}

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
    engine::Curve& EntryCurve() override { return ac_startScale; }
    engine::Curve& UsedXCurve() override { return ac_usedX; }
    engine::Curve& UsedYCurve() override { return ac_usedY; }
    engine::Curve* UsedZCurve() override { return &ac_usedZ; }
    engine::Curve* UsedScaleCurve() override { return &ac_usedScale; }
    bool IsTarget(const engine::SceneObject& hit) const override;
    bool& PressFlag() override { return onHold; }
    bool Claims(PointerPhase phase) override;
    void OnPickUp() override;
    void OnMiss() override;
    void OnUsedStart() override;
    void OnUsedStep(float step) override;
    void OnPlaced() override;

private:
    void ShowTrashcan(bool shown);
    engine::Routine IEFreeLock();

    bool dropPlayed_ = false;
};

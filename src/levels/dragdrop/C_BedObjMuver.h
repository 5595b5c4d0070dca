// An item of the bed task: pops up around the bed and is dragged into the basket or onto its place, where
// it settles along the end keys its scene authored.
#pragma once

#include <string>

#include "levels/dragdrop/DragMover.h"

class C_BedMananger;

class C_BedObjMuver : public DragMover {
public:
    static constexpr MoverRow kRow{
        .clickText = "bed_obj",
        .pickScale = MoverPickScale::FirstScaleTimes,
        .pickFactor = 1.5f,
        .restoreScale = true,
        .pickSound = Slot(SoundDefine::TakeItems),
        .dragZ = -4.0f,
        .rayFrom = MoverRayFrom::SelfXYAnchorZ,
        .rays = 5,
        .stars = MoverStars::End,
        .starsZStep = -0.5f,
        .usedSpeed = 1.2f,
        .usedArc = 1.0f,
        .returnSpeed = 2.0f,
        .entry = MoverEntry::PopIn,
        .entrySpeed = 0.8f,
        .entryRoutine = "IEStartGame",
        .homeScale = 1.0f,
        .homeScaleOnReturn = false,
        .usedSpace = MoverSpace::Local,
        .usedEnds = MoverEnds::Scene,
        .usedZ = MoverUsedZ::Curve,
        .returnSpace = MoverSpace::Local,
        .returnEnds = MoverEnds::Scene,
        .returnEnd = MoverReturnEnd::LocalOrigin,
    };

    C_BedObjMuver() : DragMover(kRow) {}

    engine::Ref<C_BedMananger> c_bedMananger;
    engine::Ref<engine::SceneObject> mh_trashcan;  // the basket, where the hint arrow shows without a marker
    engine::Curve ac_startScale;
    engine::Curve ac_usedX;
    engine::Curve ac_usedY;
    engine::Curve ac_usedZ;
    engine::Curve ac_usedScale;
    std::string nameTarget;
    int _id = 0;

    static constexpr float kArrowY = 2.0f;
    static constexpr float kArrowScale = 2.0f;

    void StartGame();
    void ActivGame();

protected:
    engine::Curve& EntryCurve() override { return ac_startScale; }
    engine::Curve& UsedXCurve() override { return ac_usedX; }
    engine::Curve& UsedYCurve() override { return ac_usedY; }
    engine::Curve* UsedZCurve() override { return &ac_usedZ; }
    engine::Curve* UsedScaleCurve() override { return &ac_usedScale; }
    bool IsTarget(const engine::SceneObject& hit) const override;
    void ShowMarker() override;
    void HideMarker() override;
    void OnPickUp() override;
    void OnPlaced() override;
};

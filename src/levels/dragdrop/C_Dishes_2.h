// A dish or a pot of the stove: pops in on its home point and is dragged onto its place on the stove.
#pragma once

#include <string>

#include "levels/dragdrop/DragMover.h"

class C_StoveMananger;

class C_Dishes_2 : public DragMover {
public:
    static constexpr MoverRow kRow{
        .clickText = "stove",
        .pickScale = MoverPickScale::FirstScaleTimes,
        .pickFactor = 1.5f,
        .restoreScale = true,
        .pickSound = Slot(SoundDefine::DishesTake),
        .dragZ = -2.0f,
        .rayFrom = MoverRayFrom::Self,
        .rays = 1,
        .stars = MoverStars::Drop,
        .starsZStep = 0.01f,
        .usedSpeed = 5.0f,
        .usedArc = 1.0f,
        .entry = MoverEntry::PopIn,
        .entrySpeed = 0.8f,
    };

    C_Dishes_2() : DragMover(kRow) {}

    engine::Ref<C_StoveMananger> c_stoveMananger;
    engine::Curve ac_scaleStart;
    std::string targetName;
    engine::Curve usedX;
    engine::Curve usedY;
    engine::Vector3 _startPos;  // the home point's world position

    void StartGame(engine::Ref<engine::SceneObject> parent);

protected:
    engine::Curve& EntryCurve() override { return ac_scaleStart; }
    engine::Curve& UsedXCurve() override { return usedX; }
    engine::Curve& UsedYCurve() override { return usedY; }
    bool IsTarget(const engine::SceneObject& hit) const override;
    void OnDragFrame() override;
    void OnHit(const engine::RaycastHit& hit) override;
    void OnMiss() override;
    engine::Vector3 HomePosition() const override { return _startPos; }
    void OnPlaced() override;
};

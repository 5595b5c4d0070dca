// A shoe of the shoes task: pops up on a random start place and is dragged onto its own place on the rack
// (the place bears the shoe's name), where its marker stands.
#pragma once

#include "levels/dragdrop/PropMover.h"

class C_ShoesMananger;

class C_ShoesMover : public PropMover<C_ShoesMover> {
public:
    static constexpr MoverRow kRow{
        .clickText = "shoes",
        .pickScale = MoverPickScale::FirstScaleTimes,
        .pickFactor = 1.5f,
        .restoreScale = true,
        .pickSound = Slot(SoundDefine::TakeItems),
        .upright = true,
        .dragAtOwnZ = true,
        .rayFrom = MoverRayFrom::Anchor,
        .rays = 5,
        .stars = MoverStars::End,
        .starsZStep = -0.1f,
        .usedSpeed = 4.0f,
        .usedArc = 1.0f,
        .returnSpeed = 2.0f,
        .entry = MoverEntry::PopIn,
        .entrySpeed = 0.8f,
        .entryRoutine = "IEActivGame",
        .returnSpace = MoverSpace::Local,
        .returnEnds = MoverEnds::Destination,
        .returnEnd = MoverReturnEnd::Nothing,
    };

    C_ShoesMover() : PropMover(kRow, kParts) {}

    engine::Ref<C_ShoesMananger> c_shoesMananger;
    engine::Curve ac_scaleStart;
    engine::Curve usedX;
    engine::Curve usedY;
    engine::Vector3 _pos;  // where the shoe flies: its marker's spot at the release

    void StartGame(engine::Ref<engine::SceneObject> parent);

protected:
    bool TryStartRelease() override;
    engine::Vector3 TakeUsedTarget() override;
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_ShoesMover> kParts{
        .entry = &C_ShoesMover::ac_scaleStart, .usedX = &C_ShoesMover::usedX, .usedY = &C_ShoesMover::usedY};
};

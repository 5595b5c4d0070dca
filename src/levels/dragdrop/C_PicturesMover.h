// A picture of the pictures task: slides in at its start place and is dragged into the open frame of the
// strip that carries its name; once framed it travels with the strip.
#pragma once

#include "levels/dragdrop/PropMover.h"

class C_PicturesMananger;

class C_PicturesMover : public PropMover<C_PicturesMover> {
public:
    static constexpr MoverRow kRow{
        .clickText = "pictures",
        .pickScale = MoverPickScale::One,
        .restoreScale = false,
        .pickSound = Slot(SoundDefine::TakeItems),
        .dragZ = -5.0f,
        .rayFrom = MoverRayFrom::Anchor,
        .rays = 5,
        .stars = MoverStars::End,
        .starsZStep = -2.0f,
        .usedSpeed = 5.0f,
        .usedArc = 4.0f,
        .returnSpeed = 2.0f,
        .entry = MoverEntry::LocalSlideX,
        .entrySpeed = 2.0f,
        .entryFrom = 2.5f,
        .entryTo = 0.0f,
        .restDepthLocal = true,
        .homeScale = 0.5f,
        .usedSpace = MoverSpace::Local,
        .usedEnds = MoverEnds::Destination,
        .usedZ = MoverUsedZ::Fixed,
        .usedLocalZ = -0.1f,
        .returnSpace = MoverSpace::Local,
        .returnEnds = MoverEnds::Destination,
        .returnEnd = MoverReturnEnd::LocalOriginAtRest,
    };

    C_PicturesMover() : PropMover(kRow, kParts) {}

    engine::Ref<C_PicturesMananger> c_picturesMananger;
    engine::Curve ac_startX;
    engine::Curve usedX;
    engine::Curve usedY;

    void StartGame(engine::Ref<engine::SceneObject> parent);

protected:
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_PicturesMover> kParts{.entry = &C_PicturesMover::ac_startX,
                                                        .usedX = &C_PicturesMover::usedX,
                                                        .usedY = &C_PicturesMover::usedY};
};

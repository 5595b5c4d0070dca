// A DVD of the TV task: pops up on a random start place and is dragged into its own slot on the shelf under
// the TV, where it stands on its spine.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/PropMover.h"

class C_TVMananger;

class C_DVDMover : public PropMover<C_DVDMover> {
public:
    static constexpr MoverRow kRow{
        .clickText = "tv",
        .pickScale = MoverPickScale::Keep,
        .pickSound = Slot(SoundDefine::TakeItems),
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
        .entryRoutine = "IEStartGame",
        .usedSpace = MoverSpace::Local,
        .usedEnds = MoverEnds::Destination,
        .arcAbsolute = true,
        .usedZ = MoverUsedZ::Fixed,
        .usedLocalZ = 0.0f,
        .returnSpace = MoverSpace::Local,
        .returnEnds = MoverEnds::Scene,
        .returnEnd = MoverReturnEnd::Nothing,
    };

    C_DVDMover() : PropMover(kRow, kParts) {}

    engine::Ref<C_TVMananger> c_tvMananger;
    engine::Ref<engine::SpriteRenderer> mh_SpriteRenderer;
    std::array<std::shared_ptr<const engine::Sprite>, 3> ms_Sprite{};  // resting, held, placed
    engine::Curve ac_scaleStart;
    engine::Curve usedX;
    engine::Curve usedY;
    int _id = 0;  // the resting sprite: 1 on the start place that shows the held look, else 0
    std::string nameTarget;

    void StartGame(engine::Ref<engine::SceneObject> parent, int id);

protected:
    void OnPickUp() override { ShowSprite(1); }
    void OnMiss() override { ShowSprite(_id); }
    void OnUsedStart() override { ShowSprite(2); }
    void OnPlaced() override;

private:
    void ShowSprite(int index);
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_DVDMover> kParts{.entry = &C_DVDMover::ac_scaleStart,
                                                   .usedX = &C_DVDMover::usedX,
                                                   .usedY = &C_DVDMover::usedY,
                                                   .targetName = &C_DVDMover::nameTarget};
};

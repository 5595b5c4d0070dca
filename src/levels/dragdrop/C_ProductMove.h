// A fridge product: waits in the fridge queue, is dragged onto its shelf and shows its shadow there.
#pragma once

#include <string>

#include "levels/dragdrop/PropMover.h"

class C_FridgeMananger;

class C_ProductMove : public PropMover<C_ProductMove> {
public:
    static constexpr MoverRow kRow{
        .clickText = "fridge",
        .pickScale = MoverPickScale::One,
        .pickSound = Slot(SoundDefine::FridgeTake),
        .pickOnFirstDrag = true,
        .dragZ = -2.0f,
        .rayFrom = MoverRayFrom::Self,
        .rays = 5,
        .stars = MoverStars::Drop,
        .starsZStep = 0.01f,
        .usedSpeed = 4.0f,
        .usedArc = 1.0f,
        .entry = MoverEntry::SlideY,
        .entrySpeed = 2.0f,
        .homeScale = 0.7f,
    };

    C_ProductMove() : PropMover(kRow, kParts) {}

    engine::Ref<engine::Transform> _usedPos;  // its slot in the queue

    engine::Ref<C_FridgeMananger> c_fridgeMananger;
    engine::Ref<engine::SceneObject> mh_shadow;  // shown once the product is placed
    engine::Curve ac_startX;                     // the entry slide (along y)
    engine::Curve usedX;
    engine::Curve usedY;
    bool mouseDowned = false;
    std::string targetName;

    void StartGame();
    void AcrivDishes(engine::Ref<engine::Transform> pos);

protected:
    bool& PressFlag() override { return mouseDowned; }
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_ProductMove> kParts{.entry = &C_ProductMove::ac_startX,
                                                      .usedX = &C_ProductMove::usedX,
                                                      .usedY = &C_ProductMove::usedY,
                                                      .targetName = &C_ProductMove::targetName,
                                                      .homeSlot = &C_ProductMove::_usedPos};
};

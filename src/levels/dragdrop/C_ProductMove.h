// A fridge product: waits in the fridge queue, is dragged onto its shelf and shows its shadow there.
#pragma once

#include <string>

#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_FridgeMananger;

class C_ProductMove : public PropMover<C_ProductMove> {
public:
    static constexpr MoverRow kRow = Vary(mover::kQueueSlotRow, [](MoverRow& r) {
        r.clickText = "fridge";
        r.pickSound = Slot(SoundDefine::FridgeTake);
        r.pickOnFirstDrag = true;
        r.usedSpeed = 4.0f;
        r.homeScale = 0.7f;
    });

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

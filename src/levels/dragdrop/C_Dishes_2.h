// A dish or a pot of the stove: pops in on its home point and is dragged onto its place on the stove.
#pragma once

#include <string>

#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_StoveMananger;

class C_Dishes_2 : public PropMover<C_Dishes_2> {
public:
    static constexpr MoverRow kRow = Vary(mover::kDishRow, [](MoverRow& r) {
        r.clickText = "stove";
        r.rays = 1;
    });

    C_Dishes_2() : PropMover(kRow, kParts) {}

    engine::Ref<C_StoveMananger> c_stoveMananger;
    engine::Curve ac_scaleStart;
    std::string targetName;
    engine::Curve usedX;
    engine::Curve usedY;
    engine::Vector3 _startPos;  // the home point's world position

    void StartGame(engine::Ref<engine::SceneObject> parent);

protected:
    void OnDragFrame() override;
    void OnHit(const engine::RaycastHit& hit) override;
    void OnMiss() override;
    engine::Vector3 HomePosition() override { return _startPos; }
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_Dishes_2> kParts{.entry = &C_Dishes_2::ac_scaleStart,
                                                   .usedX = &C_Dishes_2::usedX,
                                                   .usedY = &C_Dishes_2::usedY,
                                                   .targetName = &C_Dishes_2::targetName};
};

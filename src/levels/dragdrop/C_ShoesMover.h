// A shoe of the shoes task: pops up on a random start place and is dragged onto its own place on the rack
// (the place bears the shoe's name), where its marker stands.
#pragma once

#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_ShoesMananger;

class C_ShoesMover : public PropMover<C_ShoesMover> {
public:
    static constexpr MoverRow kRow =
        Vary(mover::kUprightPlaceRow, [](MoverRow& r) { r.clickText = "shoes"; });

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

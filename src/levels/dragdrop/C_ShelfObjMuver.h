// An object of the loft shelf: waits in the shelf queue and is dragged onto its place on the shelf.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_ShelfMananger;

class C_ShelfObjMuver : public PropMover<C_ShelfObjMuver> {
public:
    static constexpr MoverRow kRow = Vary(mover::kQueueSlotRow, [](MoverRow& r) {
        r.clickText = "shelf_obj_muver";
        r.dragZ = -4.0f;
        r.homeScale = 0.5f;
    });

    C_ShelfObjMuver() : PropMover(kRow, kParts) {}

    engine::Ref<engine::Transform> _usedPos;  // its slot in the queue

    engine::Ref<C_ShelfMananger> c_shelfMananger;
    engine::Ref<engine::SpriteRenderer> mh_targetSpriteRenderer;  // the marker's picture of this object
    std::shared_ptr<const engine::Sprite> ms_targetSprite;
    engine::Curve ac_startX;  // the entry slide (along y)
    std::string nameTarget;
    engine::Curve usedX;
    engine::Curve usedY;

    void StartGame();
    void AcrivDishes(engine::Ref<engine::Transform> pos);

protected:
    void OnPickUp() override;
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_ShelfObjMuver> kParts{.entry = &C_ShelfObjMuver::ac_startX,
                                                        .usedX = &C_ShelfObjMuver::usedX,
                                                        .usedY = &C_ShelfObjMuver::usedY,
                                                        .targetName = &C_ShelfObjMuver::nameTarget,
                                                        .homeSlot = &C_ShelfObjMuver::_usedPos};
};

// An object of the loft shelf: waits in the shelf queue and is dragged onto its place on the shelf.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/DragMover.h"

class C_ShelfMananger;

class C_ShelfObjMuver : public DragMover {
public:
    static constexpr MoverRow kRow{
        .clickText = "shelf_obj_muver",
        .pickScale = MoverPickScale::One,
        .pickSound = Slot(SoundDefine::TakeItems),
        .dragZ = -4.0f,
        .rayFrom = MoverRayFrom::Self,
        .rays = 5,
        .stars = MoverStars::Drop,
        .starsZStep = 0.01f,
        .usedSpeed = 5.0f,
        .usedArc = 1.0f,
        .entry = MoverEntry::SlideY,
        .entrySpeed = 2.0f,
        .homeScale = 0.5f,
    };

    C_ShelfObjMuver() : DragMover(kRow) {}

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
    engine::Curve& EntryCurve() override { return ac_startX; }
    engine::Curve& UsedXCurve() override { return usedX; }
    engine::Curve& UsedYCurve() override { return usedY; }
    bool IsTarget(const engine::SceneObject& hit) const override;
    void OnPickUp() override;
    void OnPlaced() override;
};

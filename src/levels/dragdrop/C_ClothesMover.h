// A clothes item of the cupboard task: waits in a home slot and goes onto a shelf of the cupboard or onto
// the hanger, at its own row, following the hanger while it lands.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/PropMover.h"

class C_CupboardMananger;
class C_ClothesTarget;

class C_ClothesMover : public PropMover<C_ClothesMover> {
public:
    static constexpr MoverRow kRow{
        .clickText = "clothes",
        .pickScale = MoverPickScale::One,  // firstScale x 1.5, at once replaced by (1, 1, 1)
        .restoreScale = true,
        .pickSound = Slot(SoundDefine::TakeItems),
        .dragZ = -3.0f,
        .rayFrom = MoverRayFrom::Anchor,
        .rays = 5,
        .stars = MoverStars::Drop,
        .starsZStep = 0.01f,
        .usedSpeed = 5.0f,
        .usedArc = 1.0f,
        .returnSpeed = 2.0f,
        .entry = MoverEntry::SlideX,
        .entrySpeed = 2.0f,
    };

    C_ClothesMover() : PropMover(kRow, kParts) {}

    engine::Ref<engine::Transform> _usedPos;  // its slot in the queue

    engine::Ref<C_CupboardMananger> c_cupboardMananger;
    engine::Ref<C_ClothesTarget> c_clothesTarget;  // the hanger marker of a hanger item
    engine::Ref<engine::SpriteRenderer> mh_targetSpriteRenderer;
    std::shared_ptr<const engine::Sprite> ms_targetSprite;  // shown there while the item is held
    engine::Curve ac_startX;
    float scaleStart = 1.0f;
    engine::Curve usedX;
    engine::Curve usedY;
    std::string nameTarget;
    int idPos = 0;          // 0 or 1: the hanger row; 2 or more: a shelf item
    bool isMoving = false;  // during the used flight

    static constexpr float kRowOneScale = 0.9f;

    bool HangerItem() const { return idPos < 2; }

    void StartGame();
    void AcrivDishes(engine::Ref<engine::Transform> pos);

protected:
    float HomeScale() const override { return scaleStart; }
    bool EntryEndsAtOnce() const override { return isMoving; }
    bool AcceptsPointer() const override;
    bool TryStartRelease() override { return AcceptsPointer(); }
    void ShowMarker() override;
    void HideMarker() override;
    void OnPickUp() override;
    void OnHit(const engine::RaycastHit& hit) override;
    engine::Vector3 TakeUsedTarget() override;
    const engine::Transform* UsedEndAnchor() const override { return anchor_.get(); }
    void OnUsedStart() override;
    void OnPlaced() override;

private:
    engine::Ref<engine::Transform> anchor_;  // the hanger anchor a hanger item lands on
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_ClothesMover> kParts{.entry = &C_ClothesMover::ac_startX,
                                                       .usedX = &C_ClothesMover::usedX,
                                                       .usedY = &C_ClothesMover::usedY,
                                                       .targetName = &C_ClothesMover::nameTarget,
                                                       .homeSlot = &C_ClothesMover::_usedPos};
};

// A book: waits in the books queue, is dragged onto its own place on the shelf and shows its spine there;
// only one book flies at a time.
#pragma once

#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/PropMover.h"

class C_BookMananger;

class C_BookMover : public PropMover<C_BookMover> {
public:
    static constexpr MoverRow kRow{
        .clickText = "book",
        .pickScale = MoverPickScale::FirstScaleTimes,
        .pickFactor = 1.5f,
        .restoreScale = true,
        .pickSound = Slot(SoundDefine::TakeItems),
        .pickOnFirstDrag = true,
        .dragZ = -4.0f,
        .rayFrom = MoverRayFrom::Anchor,
        .rays = 5,
        .stars = MoverStars::End,
        .starsZStep = -2.0f,
        .usedSpeed = 5.0f,
        .usedArc = 1.0f,
        .entry = MoverEntry::SlideX,
        .entrySpeed = 1.0f,
    };

    C_BookMover() : PropMover(kRow, kParts) {}

    engine::Ref<engine::Transform> _usedPos;  // its slot in the queue

    engine::Ref<C_BookMananger> c_bookMananger;
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    std::array<std::shared_ptr<const engine::Sprite>, 2> ms_sprite{};  // waiting, placed
    engine::Curve ac_startX;
    engine::Curve usedX;
    engine::Curve usedY;
    bool targetActive = false;  // picked up during this press

    void StartGame();
    void ActivBook(engine::Ref<engine::Transform> pos);

protected:
    bool& PressFlag() override { return targetActive; }
    bool AcceptsPointer() const override;
    bool TryStartRelease() override;
    void OnHit(const engine::RaycastHit& hit) override;
    void OnUsedStart() override;
    void OnPlaced() override;
    void OnReturnEnd() override;

private:
    void ShowSprite(int index);
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_BookMover> kParts{.entry = &C_BookMover::ac_startX,
                                                    .usedX = &C_BookMover::usedX,
                                                    .usedY = &C_BookMover::usedY,
                                                    .homeSlot = &C_BookMover::_usedPos};
};

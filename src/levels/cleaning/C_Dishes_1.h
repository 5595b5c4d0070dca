// A clean dish of the drying stage: it waits in a slot of the panel and is dragged onto the drying shelf,
// where the ghost of the dish (and of its back part) blinks on the next free place.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/MoverFamilies.h"
#include "levels/dragdrop/PropMover.h"

class C_DishesPanel;

class C_Dishes_1 : public PropMover<C_Dishes_1> {
public:
    static constexpr MoverRow kRow = Vary(mover::kQueueSlotRow, [](MoverRow& r) {
        r.clickText = "dishes_1";
        r.pickSound = Slot(SoundDefine::DishesTake);
        r.homeScale = 0.45f;
    });
    static constexpr float startScale = kRow.homeScale;  // the scale while waiting
    static constexpr float kBackZ = 0.05f;               // the back part's local z after a reset

    C_Dishes_1() : PropMover(kRow, kParts) {}

    engine::Ref<engine::Transform> _usedPos;  // its slot in the queue

    engine::Ref<C_DishesPanel> c_dishesPanel;
    engine::Ref<engine::Transform> mh_back;  // optional back part drawn behind the others
    engine::Curve ac_startX;                 // world y of the slide into a slot
    std::string nameTarget;                  // the shelf collider's name
    engine::Curve usedX;
    engine::Curve usedY;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // its own, found when created

    void OnCreate() override;

    void StartGame();
    void AcrivDishes(engine::Ref<engine::Transform> pos);

protected:
    void ShowMarker() override;
    void OnUsedStart() override;
    void OnPlaced() override;

private:
    // Where the mover finds its curves and target name.
    static constexpr MoverParts<C_Dishes_1> kParts{.entry = &C_Dishes_1::ac_startX,
                                                   .usedX = &C_Dishes_1::usedX,
                                                   .usedY = &C_Dishes_1::usedY,
                                                   .targetName = &C_Dishes_1::nameTarget,
                                                   .homeSlot = &C_Dishes_1::_usedPos};
};

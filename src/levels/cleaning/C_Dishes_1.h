// A clean dish of the drying stage: it waits in a slot of the panel and is dragged onto the drying shelf,
// where the ghost of the dish (and of its back part) blinks on the next free place.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/DragMover.h"

class C_DishesPanel;

class C_Dishes_1 : public DragMover {
public:
    static constexpr MoverRow kRow{
        .clickText = "dishes_1",
        .pickScale = MoverPickScale::One,
        .pickSound = Slot(SoundDefine::DishesTake),
        .dragZ = -2.0f,
        .rayFrom = MoverRayFrom::Self,
        .rays = 5,
        .stars = MoverStars::Drop,
        .starsZStep = 0.01f,
        .usedSpeed = 5.0f,
        .usedArc = 1.0f,
        .entry = MoverEntry::SlideY,
        .entrySpeed = 2.0f,
        .homeScale = 0.45f,
    };
    static constexpr float startScale = kRow.homeScale;  // the scale while waiting
    static constexpr float kBackZ = 0.05f;               // the back part's local z after a reset

    C_Dishes_1() : DragMover(kRow) {}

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
    engine::Curve& EntryCurve() override { return ac_startX; }
    engine::Curve& UsedXCurve() override { return usedX; }
    engine::Curve& UsedYCurve() override { return usedY; }
    bool IsTarget(const engine::SceneObject& hit) const override;
    void ShowMarker() override;
    void OnUsedStart() override;
    void OnPlaced() override;
};

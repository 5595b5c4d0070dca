// The dishes sponge: scrubbed over the dish in the sink it raises twenty bubbles and fills the bar; let go
// with all twenty it goes back to rest and arms the tap.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "levels/cleaning/BubbleTool.h"

class C_DishesMananger;

class C_WispMover : public BubbleTool {
public:
    static constexpr ToolRow kRow{
        .pressClick = Slot(SoundDefine::Wisp),
        .minMove = 0.1f,
        .dragZ = -3.0f,
        .rayBackward = true,
        .hitTag = "Dishes",
        .loopSlot = 0,
        .releaseClick = "wisp",
        .slideInClick = Slot(SoundDefine::Wisp),
        .slideLocalZ = -1.0f,
    };
    static constexpr int kBubbles = 20;  // bubbles that make a dish ready to rinse
    static constexpr float kRestZ = -1.0f;
    static constexpr float kStarsZStep = -1.0f;
    static constexpr float kOutX = 5.0f;  // how far right it leaves after the last dish
    static constexpr float kOutSeconds = 0.2f;

    C_WispMover() : BubbleTool(kRow) {}

    engine::Ref<C_DishesMananger> c_dishesMananger;
    engine::Vector3 mouseDragPos;  // the pointer's last accepted world point
    engine::Vector3 firstPos;      // world position when created

    void OnCreate() override;

    // Every bubble back, the counts cleared, at firstPos, inactive, sliding in.
    void ActivGame();
    // A new dish: the counts and the bar cleared.
    void Reloadet();
    // Leaves to the right.
    void OutScreen();

    void OnPointerDrag() override;
    void OnPointerUp() override;

protected:
    engine::Vector3& LastDragPoint() override { return mouseDragPos; }
    void OnReturned() override;
};

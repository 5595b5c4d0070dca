// The dishes sponge, slid in with its click at the start, the hint arrow on it; it answers once a dish is
// in the sink.
// Press (active): the sponge click, the hint arrow hidden.
// Drag (active): it follows the pointer at depth -3 (moves under 0.1 are ignored); until it holds twenty
//   bubbles, its backward ray on the dish ("Dishes") plays the loop and raises a bubble, filling the bar
//   to 20, with stars at the dish at the twentieth.
// Release (active): posts its click and flies back (return and sponge clicks), the loop stops; with twenty
//   bubbles it arms the tap and waits, inactive, for the rinse; with fewer, active again, the arrow on it.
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

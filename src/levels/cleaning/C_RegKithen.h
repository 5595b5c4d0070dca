// The kitchen table's rag, slid in once the dishes are on the tray.
// Press: nothing of its own (no click).
// Drag: it follows the pointer (moves under 0.1 are ignored); a dirt spot ("Mud") its ray meets plays the
//   loop and is wiped.
// Release: posts its click, the loop stops, it flies back inactive. The last spot sends it out at its height.
#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "levels/cleaning/WipingRag.h"

class C_RegKithen : public WipingRag {
public:
    static constexpr ToolRow kRow{
        .pressClick = std::nullopt,
        .minMove = 0.1f,
        .hitTag = "Mud",
        .loopSlot = 2,
        .releaseClick = "reg_kitchen",
        .slideInSpeed = 1.5f,
        .arrowAfterSlideIn = false,
        .slideInRekeysReturn = true,
        .inactiveWhileReturning = true,
        .outLocalX = -2.5f,
        .outSpeed = 1.5f,
    };

    C_RegKithen() : WipingRag(kRow, {&ac_startMove, &ac_returnX, &ac_returnY}) {}

    engine::Curve ac_startMove;
    engine::Curve ac_returnX;
    engine::Curve ac_returnY;
    engine::Vector3 firstPos;         // world position when created
    engine::Vector3 mouseDragOldPos;  // the pointer's last accepted world point

    void OnCreate() override;

    // Inactive at firstPos.
    void StartGame() override;
    // Inactive, sliding out at its height.
    void DiactivGame() { DoneWork(); }

protected:
    engine::Vector3& LastDragPoint() override { return mouseDragOldPos; }
    void Wipe(engine::SceneObject& spot) override;
};

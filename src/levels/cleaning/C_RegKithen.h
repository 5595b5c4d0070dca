// The kitchen table's rag: it slides in once the dishes are on the tray and wipes the dirt spots it is
// rubbed over; it slides out when the last one is gone.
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

    C_RegKithen() : WipingRag(kRow) {}

    // Its names for the shared curves.
    engine::Curve& ac_startMove = ac_startPosX;
    engine::Curve& ac_returnX = ac_returnPosX;
    engine::Curve& ac_returnY = ac_returnPosY;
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

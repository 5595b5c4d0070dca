// The window level's rag, slid in once the washing is done, the hint arrow on it once in.
// Press (active): the take click, the hint arrow hidden.
// Drag (active): the arrow hidden every frame; it follows the pointer; a bubble ("Buble") its ray meets
//   plays the loop and loses 0.15 alpha a frame while above 0.3, then counts and goes back to its origin.
// Release (active): posts its click, the loop stops, it flies back still active, the arrow on it at the
//   end. The last bubble stops the loop and sends it back to rest and out.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "levels/cleaning/WipingRag.h"

class C_WindowMananger;

class C_RegWindow : public WipingRag {
public:
    // What sets this rag apart is data: fields not named here keep the defaults of ToolRow.
    static constexpr ToolRow kRow{
        .dragHidesArrow = true,
        .hitTag = "Buble",
        .loopSlot = 3,
        .releaseClick = "reg_window",
        .arrowAfterReturn = true,
    };

    C_RegWindow() : WipingRag(kRow, {&ac_startPosX, &ac_returnPosX, &ac_returnPosY}) {}

    engine::Curve ac_startPosX;
    engine::Curve ac_returnPosX;
    engine::Curve ac_returnPosY;

    engine::Ref<C_WindowMananger> c_WindowMananger;  // not read
    float timeCnt = 0.0f;                            // not read

protected:
    void Wipe(engine::SceneObject& bubble) override;
};

// The window level's rag.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "levels/cleaning/WipingRag.h"

class C_WindowMananger;

class C_RegWindow : public WipingRag {
public:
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

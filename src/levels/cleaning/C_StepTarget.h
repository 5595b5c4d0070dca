// A step slot of the staircase (collider tagged "StepTarget"): a blinking outline while a step is carried,
// then the laid step.
#pragma once

#include <array>

#include "levels/cleaning/StairsSlot.h"

class C_StepTarget : public StairsSlot {
public:
    std::array<std::shared_ptr<const engine::Sprite>, 2> ms_sprite;  // 0 the free slot's outline, 1 the step

    void Activ();
    void Diactiv();
    void Used();

protected:
    float blinkLow() const override { return 0.2f; }
    float blinkHigh() const override { return 0.6f; }

private:
    void SetCollider(bool on);
};

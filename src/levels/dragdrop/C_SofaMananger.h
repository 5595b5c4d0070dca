// The sofa task: two boxes slide in, toys pop up on their places on the sofa and each goes into its box;
// after the last one the boxes slide out and the task is won.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "game/C_BorderAuto.h"
#include "levels/dragdrop/CountedLevel.h"

class C_ToyMover;

class C_SofaMananger : public dragdrop::CountedLevel {
public:
    std::array<engine::Ref<C_BorderAuto>, 2> c_borderBox;  // snap the boxes' holders to their screen edges
    std::vector<engine::Ref<C_ToyMover>> c_toyMover;
    std::array<engine::Ref<engine::Transform>, 2> mh_box;  // sliding along their local x
    std::array<engine::Curve, 2> ac_boxMove;               // box k's local x over the slide
    float z = 0.0f;                                        // the depth increment handed out so far

    static constexpr float kZStep = 0.001f;
    static constexpr float kBoxInSpeed = 1.5f;
    static constexpr float kBoxOutSpeed = 0.8f;

    void StartGame() override;
    // The next toy's depth increment (single precision, as it adds up).
    float GetZInc();

protected:
    engine::Routine IEDone() override;
    void PlaceBoxes(float step) override;

private:
    engine::Routine IEStartGame();
};

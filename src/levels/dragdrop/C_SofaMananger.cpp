/*
 * Starts the box slide and the toys together, so toys can already pop up while the boxes are still
 * moving. Both slides go through PlaceBoxes, and IEDone awaits the outward one before it awaits
 * the win.
 */
#include "levels/dragdrop/C_SofaMananger.h"

#include "engine/math/Vector3.h"
#include "levels/dragdrop/C_ToyMover.h"

void C_SofaMananger::StartGame() {
    z = 0.0f;
    for (const engine::Ref<C_BorderAuto>& border : c_borderBox)
        if (border)
            border->StartGame();
    StartRoutine("IEStartGame", IEStartGame());
    for (const engine::Ref<C_ToyMover>& toy : c_toyMover) toy->StartGame();
    _count = static_cast<int>(c_toyMover.size());
}

float C_SofaMananger::GetZInc() {
    // Adds before returning, so the first toy gets 0.001 and the third 0.003.
    z += kZStep;
    return z;
}

void C_SofaMananger::PlaceBoxes(float step) {
    for (size_t k = 0; k < mh_box.size(); ++k) {
        engine::Vector3 p = mh_box[k]->localPosition();
        p.x = ac_boxMove[k].Evaluate(step);
        mh_box[k]->SetLocalPosition(p);
    }
}

engine::Routine C_SofaMananger::IEStartGame() {
    co_await IESlideBoxes(true, kBoxInSpeed);
}

engine::Routine C_SofaMananger::IEDone() {
    co_await IESlideBoxes(false, kBoxOutSpeed);
    co_await IEReturnWin();
}

/*
 * Slides the strip by re-keying one shared curve from its present local x to _pos. StarGame closes
 * the slots and opens the first, each MoveTarget moves the goal one step on and opens the next
 * slot, and DoneGame sends the strip back to 0.
 */
#include "levels/dragdrop/C_TragetPictures.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "levels/dragdrop/CurveRun.h"
#include "levels/dragdrop/DragMover.h"

void C_TragetPictures::OnCreate() {
    startX = transform().localPosition().x;
}

engine::BoxCollider* C_TragetPictures::SlotCollider(int i) const {
    return mh_targetCollider.at(static_cast<std::size_t>(i))
        ->GetComponentInChildren<engine::BoxCollider>(true);
}

void C_TragetPictures::StarGame() {
    for (int i = 0; i < static_cast<int>(mh_targetCollider.size()); ++i) SlotCollider(i)->enabled = false;
    engine::Vector3 p = transform().localPosition();
    p.x = startX;
    transform().SetLocalPosition(p);
    _pos = 0.0f;
    _count = 0;
    if (!mh_targetCollider.empty())
        SlotCollider(0)->enabled = true;
    StartRoutine("IEMove", IESlide(kMoveSpeed));
}

void C_TragetPictures::MoveTarget() {
    // The step is taken from the goal and not from where the strip stands, so a call during a
    // slide loses no distance: two calls after StarGame give -16.
    _pos -= kSlotStep;
    // With three slots _count stops at 2, yet the strip still moves on after the last placement.
    if (_count < static_cast<int>(mh_targetCollider.size()) - 1) {
        _count += 1;
        SlotCollider(_count)->enabled = true;
    }
    StartRoutine("IEMove", IESlide(kMoveSpeed));
}

void C_TragetPictures::DoneGame() {
    _pos = 0.0f;
    StartRoutine("IEDoneGame", IESlide(kDoneSpeed));
}

engine::Routine C_TragetPictures::IESlide(float speed) {
    dragdrop::Rekey(ac_work, 0, 0.0f, transform().localPosition().x);
    dragdrop::Rekey(ac_work, 1, 1.0f, _pos);
    engine::Routine run = CurveRun(engine::Bind(this, &C_TragetPictures::PlaceStrip), speed);
    co_await run;
}

void C_TragetPictures::PlaceStrip(float step) {
    engine::Vector3 p = transform().localPosition();
    p.x = ac_work.Evaluate(step);
    transform().SetLocalPosition(p);
}

/*
 * Deals the clothes over the home slots and drives the hanger's slides. NextProduct passes a
 * placed item, with the counter and lists, to the shared queue code; NextTarget separately counts
 * hanger items and decides when the hanger leaves. Each departure ends by starting the slide back
 * in.
 */
#include "levels/dragdrop/C_CupboardMananger.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "levels/dragdrop/C_ClothesMover.h"
#include "levels/dragdrop/C_ClothesTarget.h"
#include "levels/dragdrop/CurveRun.h"

void C_CupboardMananger::StartGame() {
    dragdrop::DealQueue(c_clotherMover, l_allProduct, l_usedProduct, mh_point, l_point,
                        &C_ClothesMover::AcrivDishes, mh_point.size());
    _countTarget = 0;
    _countTargetAll = 0;
    _count = static_cast<int>(c_clotherMover.size());
    StartRoutine("IEActivTarget", IEActivTarget());
}

void C_CupboardMananger::NextProduct(engine::Ref<engine::Transform>, engine::Ref<C_ClothesMover> product) {
    // An item still in its used flight keeps its place: sending it would stop the flight.
    Placed(product, _count, l_allProduct, l_usedProduct, l_point, &C_ClothesMover::AcrivDishes,
           &C_ClothesMover::isMoving);
}

void C_CupboardMananger::NextTarget() {
    _countTarget += 1;
    _countTargetAll += 1;
    // Items 2 and 4 send the hanger off, each time restarting _countTarget at 0. At item 6
    // _countTarget is 2 again, but 6 is above kLastEmptying, so the hanger stays; _countTarget
    // then grows past 2 and cannot match again in this game.
    if (_countTarget == kHangerPlaces && _countTargetAll <= kLastEmptying) {
        StartRoutine("IEDiactivTarget", IEDiactivTarget());
        _countTarget = 0;
    }
}

void C_CupboardMananger::PlaceHanger(float step) {
    engine::Vector3 p = mh_target->localPosition();
    p.x = ac_muveTarget.Evaluate(step);
    mh_target->SetLocalPosition(p);
}

engine::Routine C_CupboardMananger::IEActivTarget() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_CupboardMananger::PlaceHanger), kHangerSpeed);
    co_await run;
}

engine::Routine C_CupboardMananger::IEDiactivTarget() {
    // ClearIndex runs before the slide and ClearObj only once the hanger is away; the slide back
    // in starts after both.
    c_clothesTarget->ClearIndex();
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_CupboardMananger::PlaceHanger), kHangerSpeed);
    co_await run;
    c_clothesTarget->ClearObj();
    StartRoutine("IEActivTarget", IEActivTarget());
}

/*
 * Takes a draggable item through its entry, rest and hold, then a flight onto the target or back
 * home. The row_ settings choose the variant at each step, and virtual hooks let a derived mover
 * add its own work. _activ gates the dragging: the end of an entry or a return raises it, and both
 * flights lower it. Releasing the item tests the drop and starts IEUsed or IEReturn. The motions
 * write their end points into curves, which CurveRun then steps through frame by frame.
 */
#include "levels/dragdrop/DragMover.h"

#include <optional>
#include <string>

#include "data/EventDispatcherExtension.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "game/C_Particle.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/CurveRun.h"
#include "levels/dragdrop/DropTest.h"

namespace dragdrop {

// An index past the end appends a key instead, so a short curve must be filled in rising index
// order. On an empty curve, asking for key 2 would create key 0.
void Rekey(engine::Curve& curve, int i, float t, float v) {
    if (i < curve.length())
        curve.SetKey(i, t, v);
    else
        curve.AddKey(t, v);
}

}  // namespace dragdrop

void DragMover::OnCreate() {
    if (!boxCollider)
        boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    // Pick-up and release scale from this value, so it is taken before anything here changes the
    // scale.
    firstScale = transform().localScale();
}

void DragMover::StopMotion() {
    StopAllRoutines();
    // A return stopped halfway never reaches its own last lines, so its flag is cleared here.
    returning_ = false;
}

void DragMover::ResetHome(engine::SceneObject& parent) {
    // Motion stops before the item is moved, or a running flight would pull it away from its new
    // home.
    StopMotion();
    transform().SetParent(&parent.transform(), row_.homeKeepsWorld);
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Read only after the item sits at its parent's origin: the local rest depth is then 0, the
    // world one the parent's own depth.
    _zStart = row_.restDepthLocal ? transform().localPosition().z : transform().position().z;
    _activ = false;
    held_ = placing_ = returning_ = false;
    PressFlag() = false;
    // A home scale of zero or less means there is none, and the present scale stays.
    if (const float s = HomeScale(); s > 0.0f)
        transform().SetLocalScale({s, s, 1.0f});
    if (c_target)
        c_target->StartGame();
}

void DragMover::SlideTo(engine::Ref<engine::Transform> slot) {
    // The new home is recorded even when nothing moves now, so a held item that is later dropped
    // amiss can return to it.
    HomeSlot() = slot;
    if (placing_ || held_)
        return;
    // The running return evaluates these same curves each frame, so rewriting their end keys bends
    // it toward the new home without a restart.
    if (returning_) {
        if (row_.returnSpace == MoverSpace::World && row_.returnEnds == MoverEnds::Destination) {
            const engine::Vector3 home = HomePosition();
            dragdrop::Rekey(ac_returnX, 1, 1.0f, home.x);
            dragdrop::Rekey(ac_returnY, 1, 1.0f, home.y);
        }
        return;
    }
    StartEntry();
}

void DragMover::PopIn() {
    StartEntry();
}

void DragMover::StartEntry() {
    // One entry at a time: a new slot replaces the slide under way, which starts from where it got to.
    StopRoutine(row_.entryRoutine);
    StartRoutine(row_.entryRoutine, IEActiv());
}

void DragMover::PlaceEntry(float v) {
    switch (row_.entry) {
        case MoverEntry::PopIn:
            transform().SetLocalScale({v, v, 1.0f});
            break;
        case MoverEntry::LocalSlideX: {
            engine::Vector3 p = transform().localPosition();
            p.x = v;
            transform().SetLocalPosition(p);
            break;
        }
        case MoverEntry::SlideX:
        case MoverEntry::SlideY: {
            engine::Vector3 p = transform().position();
            (row_.entry == MoverEntry::SlideX ? p.x : p.y) = v;
            transform().SetPosition(p);
            break;
        }
        // The run still takes its time, but nothing moves; the item just becomes draggable later.
        case MoverEntry::Wait:
            break;
    }
}

void DragMover::EntryStep(float step) {
    PlaceEntry(EntryCurve().Evaluate(step));
}

engine::Routine DragMover::IEActiv() {
    // No run takes place in this case, and OnEntryEnd is not called.
    if (EntryEndsAtOnce()) {
        _activ = true;
        co_return;
    }
    engine::Curve& curve = EntryCurve();
    const MoverEntry kind = row_.entry;
    // Only the slides get their ends written here; the other kinds use the curve's keys as they
    // are.
    if (kind == MoverEntry::LocalSlideX) {
        dragdrop::Rekey(curve, 0, 0.0f, row_.entryFrom);
        dragdrop::Rekey(curve, 1, 1.0f, row_.entryTo);
    } else if (kind == MoverEntry::SlideX || kind == MoverEntry::SlideY) {
        const engine::Vector3 from = transform().position();
        const engine::Vector3 to = HomeSlot()->position();
        const bool alongX = kind == MoverEntry::SlideX;
        dragdrop::Rekey(curve, 0, 0.0f, alongX ? from.x : from.y);
        dragdrop::Rekey(curve, 1, 1.0f, alongX ? to.x : to.y);
    }
    engine::Routine run = CurveRun(engine::Bind(this, &DragMover::EntryStep), row_.entrySpeed);
    co_await run;
    // The hook finishes before the item can be dragged.
    OnEntryEnd();
    _activ = true;
}

void DragMover::PickUp() {
    // The entry slide must not run on under the finger or into the flights: its end would make a placed
    // item draggable again.
    StopRoutine(row_.entryRoutine);
    switch (row_.pickScale) {
        case MoverPickScale::Keep:
            break;
        case MoverPickScale::One:
            transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            break;
        case MoverPickScale::FirstScaleTimes:
            // Scaling from firstScale keeps repeated catches from adding up: a factor of 1.5 on a
            // scale of 1 gives 1.5 each time, not 2.25.
            transform().SetLocalScale(firstScale * row_.pickFactor);
            break;
    }
    C_SaundMananger::f_SaundLevelClick(row_.pickSound);
    if (row_.upright)
        transform().SetRotation(engine::Quaternion::identity());
    ShowMarker();
    OnPickUp();
    // Tells OnPointerDrag that the pick-up has run, so it is not repeated on every drag call.
    PressFlag() = true;
    held_ = true;
}

// Catches an item in the middle of its entry or return. Both routines are stopped, as either would
// go on moving it under the finger, and _activ is raised here because neither will now reach the
// line that does so.
void DragMover::TakeOver() {
    StopRoutine(row_.entryRoutine);
    StopRoutine(kReturnRoutine);
    returning_ = false;
    _activ = true;
    PickUp();
}

void DragMover::ShowMarker() {
    if (c_target)
        c_target->ActivGame(nullptr, nullptr, {0.0f, 0.0f, 0.0f});
}

void DragMover::HideMarker() {
    if (c_target)
        c_target->DiactiGame();
}

void DragMover::OnPointerDown() {
    if (!TakePointer(PointerPhase::Down) || !_activ || !AcceptsPointer())
        return;
    PickUp();
}

void DragMover::OnPointerDrag() {
    if (!TakePointer(PointerPhase::Drag))
        return;
    // A placed item is never caught again: it would count a second time.
    if (row_.dragTakesOver && !PressFlag() && !placing_)
        TakeOver();
    if (!_activ || !AcceptsPointer())
        return;
    if (row_.pickOnFirstDrag && !PressFlag())
        PickUp();
    const float z = row_.dragAtOwnZ ? transform().position().z : row_.dragZ;
    const std::optional<engine::Vector3> p = engine::input().PointerWorldAt(z);
    // Without a world point for the pointer, the item stays where it was.
    if (!p)
        return;
    transform().SetPosition(*p);
    held_ = true;
    OnDragFrame();
}

void DragMover::OnPointerUp() {
    if (!TakePointer(PointerPhase::Up))
        return;
    // The hold ends before the checks below, so an early exit cannot leave the item marked as
    // held.
    held_ = false;
    PressFlag() = false;
    if (!_activ || !TryStartRelease())
        return;
    Base::EventDispatcherExtension::PostEvent(this, Base::EventID::OnClick, std::string(row_.clickText));
    if (row_.restoreScale)
        transform().SetLocalScale(firstScale);
    HideMarker();
    // Half the collider's size: 2 by 1 gives 1 and 0.5. Without a collider both are zero.
    const engine::Vector2 half = boxCollider
                                     ? engine::Vector2{boxCollider->size.x * 0.5f, boxCollider->size.y * 0.5f}
                                     : engine::Vector2{};
    const dragdrop::DropResult drop =
        dragdrop::DropTest(RayOrigin(), half, transform().forward(), row_.rays,
                           [this](const engine::SceneObject& o) { return IsTarget(o); });
    dropHitAnything_ = drop.hitAnything;
    if (const auto& hit = drop.hit) {
        // A local flight ends at its parent's origin, so the hit object must become the parent
        // before IEUsed reads the start position. Keeping the world pose avoids a jump.
        if (row_.usedSpace == MoverSpace::Local)
            transform().SetParent(&hit->transform(), true);
        OnHit(*hit);
        if (row_.stars == MoverStars::Drop)
            C_Particle::f_ActivParticle(transform().position(), row_.starsZStep);
        StartRoutine(kUsedRoutine, IEUsed());
    } else {
        if (row_.upright)
            transform().SetLocalRotation(engine::Quaternion::identity());
        OnMiss();
        StartRoutine(kReturnRoutine, IEReturn());
    }
}

// Both anchor modes need mh_ray to be set; Self does not use it.
engine::Vector3 DragMover::RayOrigin() const {
    const engine::Vector3 own = transform().position();
    switch (row_.rayFrom) {
        case MoverRayFrom::Self:
            return own;
        case MoverRayFrom::Anchor:
            return mh_ray->position();
        case MoverRayFrom::SelfXYAnchorZ:
            // An item at (2, 3, -5) with an anchor at z -1 casts from (2, 3, -1).
            return {own.x, own.y, mh_ray->position().z};
    }
    return own;
}

// Used by world flights only. This default reads c_target, so a mover without a marker has to
// override it.
engine::Vector3 DragMover::TakeUsedTarget() {
    return c_target->ChangePos();
}

engine::Vector3 DragMover::HomePosition() {
    return HomeSlot()->position();
}

engine::Vector3 DragMover::PositionIn(MoverSpace space) const {
    return space == MoverSpace::Local ? transform().localPosition() : transform().position();
}

void DragMover::PlaceIn(MoverSpace space, engine::Vector3 p) {
    if (space == MoverSpace::Local)
        transform().SetLocalPosition(p);
    else
        transform().SetPosition(p);
}

void DragMover::UsedStep(float step) {
    engine::Curve& x = UsedXCurve();
    engine::Curve& y = UsedYCurve();
    // The end keys are rewritten at every step, so the flight follows an anchor that moves. In y
    // the end is key 2, since key 1 is the top of the arc. The depth does not follow.
    if (const engine::Transform* anchor = UsedEndAnchor()) {
        const engine::Vector3 end = anchor->position();
        dragdrop::Rekey(x, 1, 1.0f, end.x);
        dragdrop::Rekey(y, 2, 1.0f, end.y);
    }
    // The target's depth is the default, and it also serves when the row asks for a depth curve
    // but the mover has none.
    float z = used_.targetZ;
    if (row_.usedZ == MoverUsedZ::Fixed)
        z = row_.usedLocalZ;
    else if (row_.usedZ == MoverUsedZ::Curve && used_.z)
        z = used_.z->Evaluate(step);
    PlaceIn(row_.usedSpace, {x.Evaluate(step), y.Evaluate(step), z});
    if (used_.scale) {
        const float s = used_.scale->Evaluate(step);
        transform().SetLocalScale({s, s, 1.0f});
    }
    OnUsedStep(step);
}

engine::Routine DragMover::IEUsed() {
    _activ = false;
    // Stays set after the landing until ResetHome clears it. This is what keeps a drag from taking
    // over a placed item and SlideTo from moving it.
    placing_ = true;
    StopRoutine(row_.entryRoutine);
    const MoverSpace space = row_.usedSpace;
    // A local flight ends at its new parent's origin; a world flight at the marker's spot.
    const engine::Vector3 target = space == MoverSpace::Local ? engine::Vector3{} : TakeUsedTarget();
    const engine::Vector3 from = PositionIn(space);
    engine::Curve& x = UsedXCurve();
    engine::Curve& y = UsedYCurve();
    // Otherwise the end keys already in the curves decide where the flight lands.
    const bool toTarget = row_.usedEnds == MoverEnds::Destination;
    dragdrop::Rekey(x, 0, 0.0f, from.x);
    if (toTarget)
        dragdrop::Rekey(x, 1, 1.0f, target.x);
    dragdrop::Rekey(y, 0, 0.0f, from.y);
    // Starting at y 1 with an arc of 2, the middle key is 3 when relative and 2 when absolute.
    dragdrop::Rekey(y, 1, 0.5f, row_.arcAbsolute ? row_.usedArc : from.y + row_.usedArc);
    if (toTarget)
        dragdrop::Rekey(y, 2, 1.0f, target.y);
    // UsedStep receives only the step, so the rest of what it needs is stored before the run
    // starts.
    used_ = {target.z, UsedZCurve(), UsedScaleCurve()};
    if (row_.upright)
        transform().SetRotation(engine::Quaternion::identity());
    OnUsedStart();
    engine::Routine run = CurveRun(engine::Bind(this, &DragMover::UsedStep), row_.usedSpeed);
    co_await run;
    if (row_.stars == MoverStars::End)
        C_Particle::f_ActivParticle(transform().position(), row_.starsZStep);
    // Comes last, so a placement is counted only once the item has landed.
    OnPlaced();
}

void DragMover::ReturnStep(float step) {
    const MoverSpace space = row_.returnSpace;
    // The depth is read and written back, so the return moves in x and y only; the switch at the
    // end of IEReturn settles the depth.
    const float z = PositionIn(space).z;
    PlaceIn(space, {ac_returnX.Evaluate(step), ac_returnY.Evaluate(step), z});
}

engine::Routine DragMover::IEReturn() {
    if (row_.returnSound)
        C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::ReturnItem));
    _activ = false;
    returning_ = true;
    const MoverSpace space = row_.returnSpace;
    const engine::Vector3 from = PositionIn(space);
    const engine::Vector3 home = space == MoverSpace::Local ? engine::Vector3{} : HomePosition();
    // The start keys are rewritten for each return, since the item may be dropped anywhere.
    dragdrop::Rekey(ac_returnX, 0, 0.0f, from.x);
    dragdrop::Rekey(ac_returnY, 0, 0.0f, from.y);
    if (row_.returnEnds == MoverEnds::Destination) {
        dragdrop::Rekey(ac_returnX, 1, 1.0f, home.x);
        dragdrop::Rekey(ac_returnY, 1, 1.0f, home.y);
    }
    if (const float s = HomeScale(); s > 0.0f && row_.homeScaleOnReturn)
        transform().SetLocalScale({s, s, 1.0f});
    engine::Routine run = CurveRun(engine::Bind(this, &DragMover::ReturnStep), row_.returnSpeed);
    co_await run;
    returning_ = false;
    _activ = true;
    // The last step may lie a little past 1, so the two origin cases also remove what is left of
    // that in x and y, while RestDepth corrects the world depth alone.
    switch (row_.returnEnd) {
        case MoverReturnEnd::RestDepth: {
            engine::Vector3 p = transform().position();
            p.z = _zStart;
            transform().SetPosition(p);
            break;
        }
        case MoverReturnEnd::LocalOrigin:
            transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            break;
        case MoverReturnEnd::LocalOriginAtRest:
            // Here _zStart serves as a local depth, so this case belongs with restDepthLocal.
            transform().SetLocalPosition({0.0f, 0.0f, _zStart});
            break;
        case MoverReturnEnd::Nothing:
            break;
    }
    OnReturnEnd();
}

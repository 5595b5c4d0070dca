/*
 * Polls the pointer to carry a chosen stairs piece and settles what happens when it is let go.
 * While _activ is set, a press shows the targets, holding moves the piece, and the release casts
 * rays that lead either to IEUsed, which flies it into the target, or to IEReturn, which lets it
 * fall. Both routines clear _activ, and Choose sets it again, possibly while one of them is still
 * running.
 */
#include "levels/cleaning/StairsCarrier.h"

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "game/C_Particle.h"
#include "game/C_SaundMananger.h"
#include "game/SoundDefine.h"
#include "levels/cleaning/C_StairsMananger.h"
#include "levels/cleaning/PointerReach.h"
#include "levels/dragdrop/CurveRun.h"
#include "levels/dragdrop/DropTest.h"

namespace {

constexpr int kClickTake = Slot(SoundDefine::TakeItems);
constexpr int kClickReturn = Slot(SoundDefine::ReturnItem);

}  // namespace

void StairsCarrier::OnCreate() {
    boxCollider = GetComponent<engine::BoxCollider>();
}

void StairsCarrier::Park() {
    transform().SetLocalPosition(parkedAt());
    _activ = false;
}

void StairsCarrier::Choose() {
    _activ = true;
    drawn().SetLocalRotation(engine::Quaternion::identity());
}

void StairsCarrier::OnUpdate() {
    if (!_activ)
        return;
    const engine::Input& input = engine::input();
    if (input.pointerDown()) {
        C_SaundMananger::f_SaundLevelClick(kClickTake);
        ActivTargets();
    }
    if (input.pointerHeld()) {
        FollowPointer(transform());
        drawn().SetLocalRotation(engine::Quaternion::identity());
    }
    if (input.pointerUp())
        Release();
}

void StairsCarrier::Release() {
    const engine::Vector3 size = boxCollider->size;
    const std::string_view tag = targetTag();
    // The rays spread by half the collider's size from the centre: a size of 2 by 1 gives reaches
    // of 1 and 0.5.
    const auto hit = dragdrop::DropTest(rayCentre(), {size.x * 0.5f, size.y * 0.5f}, transform().forward(), 5,
                                        [tag](const engine::SceneObject& o) { return o.CompareTag(tag); })
                         .hit;
    if (!hit) {
        StartRoutine("IEReturn", IEReturn());
        return;
    }
    _posTarget = hit->transform().position();
    TakeTarget(hit->sceneObject());
    // The carried value is passed along now, because carried() may answer differently by the time
    // the flight lands.
    StartRoutine("IEUsed", IEUsed(engine::Ref<engine::SceneObject>(hit->sceneObject()), carried()));
}

void StairsCarrier::ApplyUsed(float step) {
    const float z = transform().position().z;
    transform().SetPosition({ac_returnX.Evaluate(step), ac_returnY.Evaluate(step), z});
}

engine::Routine StairsCarrier::IEUsed(engine::Ref<engine::SceneObject> target, int carriedThen) {
    _activ = false;
    const engine::Vector3 from = transform().position();
    // Both curves are keyed in world space, from the release point to the target, to match
    // SetPosition in ApplyUsed.
    ac_returnX.SetKey(0, 0.0f, from.x);
    ac_returnX.SetKey(1, 1.0f, _posTarget.x);
    ac_returnY.SetKey(0, 0.0f, from.y);
    ac_returnY.SetKey(1, 1.0f, _posTarget.y);
    engine::Routine run = CurveRun(engine::Bind(this, &StairsCarrier::ApplyUsed), kUsedSpeed);
    co_await run;
    DiactivTargets();
    // A target filled meanwhile takes nothing: the piece goes back uncounted.
    const bool filled = target && FillTarget(*target, carriedThen);
    // The stars use the piece's own position, so they must come before it is parked; the manager
    // is told last, with the piece already back in place.
    if (filled)
        C_Particle::f_ActivParticle(transform().position(), -0.1f);
    transform().SetLocalPosition(parkedAt());
    if (filled)
        c_stairsMananger->DoneWorkInstrument(doneWorkId(carriedThen));
}

engine::Routine StairsCarrier::IEReturn() {
    C_SaundMananger::f_SaundLevelClick(kClickReturn);
    _activ = false;
    DiactivTargets();
    const float spin = engine::random().Range(-1.0f, 1.0f);
    float step = 0.0f;
    while (step < kFallEnd) {
        // Choose sets _activ again during a fall; leaving here stops the fall from dragging the
        // newly chosen piece down.
        if (_activ)
            co_return;
        const float dt = engine::time().delta;
        // The step grows by 2 a second up to 3, so a fall lasts about 1.5 seconds and covers about
        // 24 units at 16 a second.
        step += kFallSpeed * dt;
        transform().Translate(transform().TransformDirection({0.0f, -kFallPerSecond * dt, 0.0f}));
        drawn().Rotate({0.0f, 0.0f, spin * kSpinDegrees * dt});
        co_await engine::NextFrame{};
    }
}

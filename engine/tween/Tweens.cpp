/*
 * Starts tweens on a transform's position, scale or rotation, and passes stop and query calls to a
 * tween manager. Each shortcut picks a getter and a setter; Start binds them to the transform and
 * calls To, which wraps them in a ValueTween, ties it to the transform's life and adds it to the
 * manager of the transform's world. The calls that kill, complete or query tweens, and
 * NewSequence, use the current world's manager instead, so they don't reach tweens added to
 * another world.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::tween {
namespace {

using Axis = float Vector3::*;

// The closures keep a raw pointer to the transform. That holds up because To gives the tween a
// target tied to the same transform, and the getter and setter must not run once that target is
// dead.
template <typename T, typename Get, typename Set>
Tween Start(Transform& t, T end, float duration, Get get, Set set) {
    Transform* self = &t;
    return To<T>(
        t, [self, get] { return get(*self); }, [self, set](const T& v) { set(*self, v); }, end, duration);
}

using VecGet = Vector3 (Transform::*)() const;
using VecSet = void (Transform::*)(Vector3);

// One coordinate of a vector property; the others are read afresh at every step.
Tween AxisTween(Transform& t, Axis axis, float to, float duration, VecGet get, VecSet set) {
    return Start<float>(
        t, to, duration, [axis, get](Transform& x) { return (x.*get)().*axis; },
        [axis, get, set](Transform& x, float v) {
            // Reading the whole vector again lets MoveX and MoveY overlap on one transform:
            // writing x = 3 into (1, 5, 0) gives (3, 5, 0) and keeps the y the other tween has
            // just set.
            Vector3 p = (x.*get)();
            p.*axis = v;
            (x.*set)(p);
        });
}

Tween WorldAxis(Transform& t, Axis axis, float to, float duration) {
    return AxisTween(t, axis, to, duration, &Transform::position, &Transform::SetPosition);
}
Tween LocalAxis(Transform& t, Axis axis, float to, float duration) {
    return AxisTween(t, axis, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween ScaleAxis(Transform& t, Axis axis, float to, float duration) {
    return AxisTween(t, axis, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace

TweenManager& Manager() {
    return World::current().Service<TweenManager>();
}

TweenManager& ManagerOf(const Object& owner) {
    if (const auto* c = dynamic_cast<const Component*>(&owner))
        return c->world().Service<TweenManager>();
    if (const auto* o = dynamic_cast<const SceneObject*>(&owner))
        return o->world().Service<TweenManager>();
    return Manager();
}

// The closure shares ownership of the life record, not of the object, so alive can still be asked
// after the object is destroyed. A null key falls back to the object's own address.
TweenTarget TargetOf(const Object& object, const void* key) {
    std::shared_ptr<ObjectLife> life = object.life();
    return {key ? key : &object, [life] { return life->alive; }};
}

Tween Move(Transform& t, Vector3 to, float duration) {
    return Start<Vector3>(
        t, to, duration, [](Transform& x) { return x.position(); },
        [](Transform& x, const Vector3& v) { x.SetPosition(v); });
}
Tween MoveX(Transform& t, float to, float duration) {
    return WorldAxis(t, &Vector3::x, to, duration);
}
Tween MoveY(Transform& t, float to, float duration) {
    return WorldAxis(t, &Vector3::y, to, duration);
}
Tween MoveZ(Transform& t, float to, float duration) {
    return WorldAxis(t, &Vector3::z, to, duration);
}

Tween LocalMove(Transform& t, Vector3 to, float duration) {
    return Start<Vector3>(
        t, to, duration, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
}
Tween LocalMoveX(Transform& t, float to, float duration) {
    return LocalAxis(t, &Vector3::x, to, duration);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
    return LocalAxis(t, &Vector3::y, to, duration);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
    return LocalAxis(t, &Vector3::z, to, duration);
}

Tween Scale(Transform& t, Vector3 to, float duration) {
    return Start<Vector3>(
        t, to, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
}
Tween Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}
Tween ScaleX(Transform& t, float to, float duration) {
    return ScaleAxis(t, &Vector3::x, to, duration);
}
Tween ScaleY(Transform& t, float to, float duration) {
    return ScaleAxis(t, &Vector3::y, to, duration);
}
Tween ScaleZ(Transform& t, float to, float duration) {
    return ScaleAxis(t, &Vector3::z, to, duration);
}

// The three angles are blended as plain numbers with no wrap-around: from 350 to 10 the halfway
// value is 180, not 0.
Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration) {
    return Start<Vector3>(
        t, eulerTo, duration, [](Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); });
}

// The manager and the returned handle share one state, so steps added through the handle reach the
// sequence that is already registered.
Sequence NewSequence() {
    auto state = std::make_shared<SequenceState>();
    Manager().Add(state);
    return Sequence(state);
}

int Kill(const void* target, bool complete) {
    return Manager().Kill(target, complete);
}
// Number and string ids are both wrapped in TweenId, which keeps them apart from the overload that
// takes a target pointer.
int Kill(int id, bool complete) {
    return Manager().Kill(TweenId{id}, complete);
}
int Kill(const std::string& id, bool complete) {
    return Manager().Kill(TweenId{id}, complete);
}
int Complete(const void* target) {
    return Manager().Complete(target);
}
int Complete(int id) {
    return Manager().Complete(TweenId{id});
}
bool IsTweening(const void* target) {
    return Manager().IsTweening(target);
}

}  // namespace engine::tween

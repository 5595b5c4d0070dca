#pragma once
// Starting and stopping tweens in the current world. Each tween runs in scaled time unless SetUpdate(true);
// its target is the component it animates (kill by target with that component, e.g. &transform).
//   tween::Scale(t, 1.2f, 0.5f).OnComplete(Bind(this, &Hud::ScaleBack));
//   tween::To<float>(*this, getter, setter, 1.0f, 0.15f);  // getter/setter run only while *this lives
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// The current world's tween manager.
TweenManager& Manager();
// The tween manager of the World `owner` lives in (a component or scene object; else the current one).
TweenManager& ManagerOf(const Object& owner);

// A target that is alive while `object` is, keyed by `key` (default: the object itself).
TweenTarget TargetOf(const Object& object, const void* key = nullptr);

// A tween of any value through a getter and setter that belong to `owner`: they never run after it dies.
template <typename T>
Tween To(const Object& owner, std::function<T()> getter, std::function<void(const T&)> setter, T end,
         float duration) {
    auto state =
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end), duration);
    state->target_ = TargetOf(owner);
    return ManagerOf(owner).Add(std::move(state));
}

// The same for a target that is not a scene object (a material, a property block): `target.alive` says
// whether it still exists.
template <typename T>
Tween To(TweenTarget target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
         float duration) {
    auto state =
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end), duration);
    state->target_ = std::move(target);
    return Manager().Add(std::move(state));
}

// The same from an explicit start value (the getter is not needed).
template <typename T>
Tween FromTo(const Object& owner, T from, T end, float duration, std::function<void(const T&)> setter) {
    auto state =
        std::make_shared<ValueTween<T>>([from] { return from; }, std::move(setter), std::move(end), duration);
    state->target_ = TargetOf(owner);
    return ManagerOf(owner).Add(std::move(state));
}

Tween Move(Transform& t, Vector3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, Vector3 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);
Tween Scale(Transform& t, Vector3 to, float duration);
Tween Scale(Transform& t, float to, float duration);  // all three axes
Tween ScaleX(Transform& t, float to, float duration);
Tween ScaleY(Transform& t, float to, float duration);
Tween ScaleZ(Transform& t, float to, float duration);
Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration);

// An empty sequence, running; fill it in the same frame.
Sequence NewSequence();

// Kill (optionally completing) every tween on a target / with an id; returns how many.
int Kill(const void* target, bool complete = false);
int Kill(int id, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int Complete(const void* target);
int Complete(int id);
bool IsTweening(const void* target);

}  // namespace engine::tween

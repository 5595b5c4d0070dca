/*
 * Changes one part of a transform by reading the whole vector, replacing a component and writing
 * the vector back. The single-axis setters and the 2D rotations share WithAxis for this, and the
 * rectangle tweens share ScaleTo. The functions keep no state of their own, so what they leave
 * behind is in the transform, the engine pool or a running tween.
 */
#include "Base/TransformExtend.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Base {

using engine::Transform;
using engine::Vector3;

engine::Transform& TransformExtend::ClearChild(Transform& t) {
    // Counts down so that a child leaving its parent while being recycled does not shift the
    // indexes still to be visited.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::pool().Recycle(t.GetChild(i).sceneObject());
    return t;
}

engine::Transform& TransformExtend::RecycleChild(Transform& t) {
    for (int i = t.childCount() - 1; i >= 0; --i)
        engine::pool().Recycle(static_cast<engine::Component&>(t.GetChild(i)));
    // The same transform comes back, so calls can be chained.
    return t;
}

// A snapshot of the direct children in index order, without deeper descendants. The pointers own
// nothing and must not outlive the children.
std::vector<Transform*> TransformExtend::GetChilds(const Transform& t) {
    std::vector<Transform*> out;
    out.reserve(static_cast<size_t>(t.childCount()));
    for (int i = 0; i < t.childCount(); ++i) out.push_back(&t.GetChild(i));
    return out;
}

namespace {

// Axis 0 is x, 1 is y, and any other value falls to z. The vector is a copy, so the caller has to
// write the result back.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

}  // namespace

void TransformExtend::SetX(Transform& t, float v) {
    t.SetPosition(WithAxis(t.position(), 0, v));
}
void TransformExtend::SetY(Transform& t, float v) {
    t.SetPosition(WithAxis(t.position(), 1, v));
}
void TransformExtend::SetZ(Transform& t, float v) {
    t.SetPosition(WithAxis(t.position(), 2, v));
}
void TransformExtend::SetLocalX(Transform& t, float v) {
    t.SetLocalPosition(WithAxis(t.localPosition(), 0, v));
}
void TransformExtend::SetLocalY(Transform& t, float v) {
    t.SetLocalPosition(WithAxis(t.localPosition(), 1, v));
}
void TransformExtend::SetLocalZ(Transform& t, float v) {
    t.SetLocalPosition(WithAxis(t.localPosition(), 2, v));
}
void TransformExtend::SetScaleX(Transform& t, float v) {
    t.SetLocalScale(WithAxis(t.localScale(), 0, v));
}
void TransformExtend::SetScaleY(Transform& t, float v) {
    t.SetLocalScale(WithAxis(t.localScale(), 1, v));
}
void TransformExtend::SetScaleZ(Transform& t, float v) {
    t.SetLocalScale(WithAxis(t.localScale(), 2, v));
}

void TransformExtend::SetLocalScale(engine::ui::RectTransform& t, float value) {
    // The cast picks the Transform setter whatever the rectangle type declares under the same
    // name.
    static_cast<Transform&>(t).SetLocalScale({value, value, value});
}
void TransformExtend::SetLocalScale(engine::ui::RectTransform& t, Vector3 value) {
    static_cast<Transform&>(t).SetLocalScale(value);
}

namespace {

// The end value is a full vector, so callers fill in the axes they do not want to change. An empty
// action is not attached to the tween.
void ScaleTo(Transform& t, Vector3 end, float duration, TransformExtend::Action done, engine::Ease ease) {
    auto tween = engine::tween::Scale(t, end, duration).SetEase(ease);
    if (done)
        tween.OnComplete(std::move(done));
}

}  // namespace

void TransformExtend::DOLocalScaleX(engine::ui::RectTransform& t, float endvalue, float duration,
                                    Action actionOnDone, engine::Ease ease) {
    // The y and z read here become the tween's end values; a scale of (1, 2, 1) with endvalue 3
    // heads for (3, 2, 1).
    const Vector3 s = t.localScale();
    ScaleTo(t, {endvalue, s.y, s.z}, duration, std::move(actionOnDone), ease);
}
void TransformExtend::DOLocalScaleY(engine::ui::RectTransform& t, float endvalue, float duration,
                                    Action actionOnDone, engine::Ease ease) {
    const Vector3 s = t.localScale();
    ScaleTo(t, {s.x, endvalue, s.z}, duration, std::move(actionOnDone), ease);
}
void TransformExtend::DOLocalScale(engine::ui::RectTransform& t, float endvalue, float duration,
                                   Action actionOnDone, engine::Ease ease) {
    // x and y both end at endvalue even if they start apart, and z keeps its current value.
    const Vector3 s = t.localScale();
    ScaleTo(t, {endvalue, endvalue, s.z}, duration, std::move(actionOnDone), ease);
}

Vector3 TransformExtend::GetLocalRotation(const Transform& t) {
    Vector3 e = t.localEulerAngles();
    // Makes small clockwise and counter-clockwise turns lie around zero: 350 becomes -10, while
    // exactly 180 stays 180. x and y are returned as read.
    if (e.z > 180.0f)
        e.z -= 360.0f;
    return e;
}

void TransformExtend::SetRotation2D(Transform& t, float angle) {
    // x and y are read back as world Euler angles and written again with the new z.
    t.SetEulerAngles(WithAxis(t.eulerAngles(), 2, angle));
}

void TransformExtend::SetLocalRotation2D(Transform& t, float angle) {
    t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), 2, angle));
}

void TransformExtend::SetLayer(Transform& t, int layer) {
    t.sceneObject().SetLayer(layer);
    // Recursion goes as deep as the hierarchy, and a child's own earlier layer is overwritten.
    for (int i = 0; i < t.childCount(); ++i) SetLayer(t.GetChild(i), layer);
}

}  // namespace Base

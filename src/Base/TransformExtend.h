/*
 * Stateless helpers that take the transform as their first argument and act on it at once, apart
 * from the tweens, which go on after the call returns. Names with "Local" work relative to the
 * parent, and the plain position and rotation names work in world space. Scale is local under both
 * kinds of name. Simple reads and whole-vector writes are inline here, while the single-axis
 * setters need a read, a change and a write and live in the source file.
 */
#pragma once
// Shortcuts on transforms: single coordinates of position, scale and rotation, children, layers, recycling
// children into the engine pool, and scale tweens of UI rectangles.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine::ui {
// A forward declaration is enough because the rectangle is only passed by reference here.
class RectTransform;
}

namespace Base {

struct TransformExtend {
    using Action = std::function<void()>;

    // Hands every child's object to the engine pool, last child first.
    static engine::Transform& ClearChild(engine::Transform& t);
    // The same through the pool's recycle operation for components.
    static engine::Transform& RecycleChild(engine::Transform& t);
    // Lists direct children only; the vector is a new one on each call and does not follow later
    // changes to the hierarchy.
    static std::vector<engine::Transform*> GetChilds(const engine::Transform& t);

    // World coordinates, so a moved parent changes these results even when the child's local
    // position stays the same.
    static float GetPosX(const engine::Transform& t) { return t.position().x; }
    static float GetPosY(const engine::Transform& t) { return t.position().y; }
    static float GetPosZ(const engine::Transform& t) { return t.position().z; }
    static float GetLocalPosX(const engine::Transform& t) { return t.localPosition().x; }
    static float GetLocalPosY(const engine::Transform& t) { return t.localPosition().y; }
    static float GetLocalPosZ(const engine::Transform& t) { return t.localPosition().z; }

    static void SetPosition(engine::Transform& t, engine::Vector3 pos) { t.SetPosition(pos); }
    static void SetPosition(engine::Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }
    // World-space setters: the other two world coordinates are read and written back unchanged.
    static void SetX(engine::Transform& t, float v);
    static void SetY(engine::Transform& t, float v);
    static void SetZ(engine::Transform& t, float v);
    static void SetLocalPosition(engine::Transform& t, engine::Vector3 pos) { t.SetLocalPosition(pos); }
    static void SetLocalPosition(engine::Transform& t, float x, float y, float z) {
        t.SetLocalPosition({x, y, z});
    }
    // The same on the position relative to the parent.
    static void SetLocalX(engine::Transform& t, float v);
    static void SetLocalY(engine::Transform& t, float v);
    static void SetLocalZ(engine::Transform& t, float v);
    // Relative moves: a local x of 3 with a delta of -0.5 becomes 2.5. Repeated calls add up,
    // unlike the setters above.
    static void AddLocalX(engine::Transform& t, float delta) { SetLocalX(t, t.localPosition().x + delta); }
    static void AddLocalY(engine::Transform& t, float delta) { SetLocalY(t, t.localPosition().y + delta); }
    static void AddLocalZ(engine::Transform& t, float delta) { SetLocalZ(t, t.localPosition().z + delta); }

    static float GetScaleX(const engine::Transform& t) { return t.localScale().x; }
    static float GetScaleY(const engine::Transform& t) { return t.localScale().y; }
    static float GetScaleZ(const engine::Transform& t) { return t.localScale().z; }
    // One number for all three axes, z included, whereas DOLocalScale leaves z as it is.
    static void SetScale(engine::Transform& t, float scale) { t.SetLocalScale({scale, scale, scale}); }
    static void SetScale(engine::Transform& t, engine::Vector3 scale) { t.SetLocalScale(scale); }
    static void SetScale(engine::Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
    static void SetScaleX(engine::Transform& t, float v);
    static void SetScaleY(engine::Transform& t, float v);
    static void SetScaleZ(engine::Transform& t, float v);
    // Overloads for UI rectangles that set the scale at once, without a tween.
    static void SetLocalScale(engine::ui::RectTransform& t, float value);
    static void SetLocalScale(engine::ui::RectTransform& t, engine::Vector3 value);

    // Scale tweens of a rectangle: x only, y only, or x and y together; then actionOnDone.
    static void DOLocalScaleX(engine::ui::RectTransform& t, float endvalue, float duration,
                              Action actionOnDone = {}, engine::Ease ease = engine::Ease::Unset);
    // The x and z targets are taken from the scale at the moment of the call, not when the tween
    // ends.
    static void DOLocalScaleY(engine::ui::RectTransform& t, float endvalue, float duration,
                              Action actionOnDone = {}, engine::Ease ease = engine::Ease::Unset);
    // The z target is the scale's z at the moment of the call.
    static void DOLocalScale(engine::ui::RectTransform& t, float endvalue, float duration,
                             Action actionOnDone = {}, engine::Ease ease = engine::Ease::Unset);

    // World Euler angles as the transform reports them, with no shift into a signed range.
    static engine::Vector3 GetRotation(const engine::Transform& t) { return t.eulerAngles(); }
    // Local Euler angles with a z above 180 given as z - 360.
    static engine::Vector3 GetLocalRotation(const engine::Transform& t);
    static float GetRotation2D(const engine::Transform& t) { return t.eulerAngles().z; }
    // Returns z unshifted, so it can differ from GetLocalRotation: a reported z of 350 is 350 here
    // and -10 there. Do not mix the two when comparing angles.
    static float GetLocalRotation2D(const engine::Transform& t) { return t.localEulerAngles().z; }
    static void SetRotation(engine::Transform& t, engine::Vector3 rot) { t.SetEulerAngles(rot); }
    static void SetLocalRotation(engine::Transform& t, engine::Vector3 rot) { t.SetLocalEulerAngles(rot); }
    // Sets z to the given angle in degrees instead of adding to it; x and y keep their reported
    // values.
    static void SetRotation2D(engine::Transform& t, float angle);
    static void SetLocalRotation2D(engine::Transform& t, float angle);

    // The object's layer, then every descendant's, depth first.
    static void SetLayer(engine::Transform& t, int layer);
};

}  // namespace Base

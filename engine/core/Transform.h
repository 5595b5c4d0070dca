#pragma once
// Placement of a scene object: local position, rotation and scale under its parent, world values derived
// through the parent chain (cached, refreshed when anything above changes), and the ordered children.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Affine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p);
    // Normalised on the way in, so a raw Quaternion(0, 0, v, 1) becomes a proper rotation.
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    Vector3 position() const { return localToWorld().t; }
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Vector3 TransformPoint(Vector3 p) const { return localToWorld().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocal().MultiplyPoint(p); }
    Vector3 TransformVector(Vector3 v) const { return localToWorld().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocal().MultiplyVector(v); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Moves by a world offset; Rotate turns about the local axes by Euler degrees.
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }

    const Affine& localToWorld() const;
    const Affine& worldToLocal() const;

    // --- Hierarchy ------------------------------------------------------------------------------
    Transform* parent() const;
    // Reparents (null: a root of its current scene). Keeping world placement is the default. A parent in
    // another loaded scene moves the object into that scene. Refuses a parent inside its own subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(Transform& parent, bool worldPositionStays = true) {
        SetParent(&parent, worldPositionStays);
    }
    // Children, inactive ones included, in order.
    int childCount() const;
    Transform& GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'; null when none.
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& root() const;
    bool IsChildOf(const Transform& other) const;

    // Marks this and every descendant's cached matrices stale.
    void MarkDirty();

private:
    friend class SceneObject;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable Affine world_;
    mutable Affine inverse_;
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
};

}  // namespace engine

/*
 * Stores local placement and derives world matrices from it on demand. Setters write a local value
 * and mark the subtree stale; the next read of localToWorld or worldToLocal recomputes through the
 * parent chain and caches the result. World setters first convert their argument into the parent's
 * space. The hierarchy methods move the owning pointers of scene objects between parents and
 * scenes, and SetParent also brings caches and active state up to date.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::MarkDirty() {
    // A stale transform has only stale descendants: a child refreshes through its parent.
    if (dirty_)
        return;
    dirty_ = true;
    inverseDirty_ = true;
    for (auto& c : sceneObject().children()) c->transform().MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

// Recurses upward as far as the first clean ancestor and refreshes the stale ones on the way. That
// keeps the rule MarkDirty relies on: a clean transform has clean ancestors.
const Affine& Transform::localToWorld() const {
    if (dirty_) {
        Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
        Transform* p = parent();
        world_ = p ? p->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

const Affine& Transform::worldToLocal() const {
    // localToWorld clears dirty_ but leaves inverseDirty_ set, so the inverse is computed only
    // when asked for.
    if (inverseDirty_ || dirty_) {
        inverse_ = localToWorld().Inverse();
        inverseDirty_ = false;
    }
    return inverse_;
}

void Transform::SetPosition(Vector3 p) {
    Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Multiplies the local rotations up to the root instead of taking the matrix apart, so scale
    // has no effect on the result.
    for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    Transform* par = parent();
    // Takes out the parent's turn: under a parent turned 90 degrees about y, a world turn of 120
    // about y is stored as 30.
    SetLocalRotation(par ? Quaternion::Inverse(par->rotation()) * q.normalized() : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetRotation(q);
    SetPosition(p);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(p->localScale_, s);
    return s;
}

Transform* Transform::parent() const {
    SceneObject* p = sceneObject().parentObject();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    World& w = world();
    w.CheckMainThread("SetParent");
    SceneObject& self = sceneObject();
    Transform* old = parent();
    if (old == newParent)
        return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + newParent->name() + "' lies inside '" + name() + "'; not reparented");
        return;
    }
    // Read before detaching, while the old parent chain still defines them.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    // Ownership travels in `owned`: taken from the old parent's or scene's list here, handed to
    // the new one below.
    std::unique_ptr<SceneObject> owned =
        self.parent_ ? self.parent_->Detach(self) : self.scene_->DetachRoot(self);
    if (!owned)
        throw std::logic_error("SetParent: object not found in its owner");
    bool wasActive = self.activeInHierarchy_;
    if (newParent) {
        SceneObject& np = newParent->sceneObject();
        owned->parent_ = &np;
        if (np.scene_ != self.scene_)
            self.SetScene(*np.scene_);
        np.children_.push_back(std::move(owned));
    } else {
        self.scene_->AdoptRoot(std::move(owned));
    }
    if (worldPositionStays) {
        Transform* p = parent();
        localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
        localRotation_ = p ? (Quaternion::Inverse(p->rotation()) * wr).normalized() : wr;
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Scales divide per axis: world 6 under parent 2 stores 3, and a parent axis of 0 stores 0
        // instead of dividing by zero.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
    }
    MarkDirty();
    self.RefreshActive(newParent ? newParent->sceneObject().activeInHierarchy_ : true);
    // Hooks fire only if the effective state flipped, as when an active object moves under an
    // inactive parent.
    if (wasActive != self.activeInHierarchy_)
        w.OnActivationChanged(self);
}

int Transform::childCount() const {
    return static_cast<int>(sceneObject().children().size());
}

Transform& Transform::GetChild(int index) const {
    auto& ch = sceneObject().children();
    if (index < 0 || index >= static_cast<int>(ch.size()))
        throw std::out_of_range("GetChild: index " + std::to_string(index) + " of " +
                                std::to_string(ch.size()));
    return ch[static_cast<size_t>(index)]->transform();
}

// Takes the first child matching each name and does not backtrack: 'A/B' fails if the first A
// lacks a B, even when a second A has one. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        Transform* next = nullptr;
        for (auto& c : t->sceneObject().children()) {
            if (c->name() == part) {
                next = &c->transform();
                break;
            }
        }
        if (!next)
            return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    SceneObject& self = sceneObject();
    const auto& list = self.parentObject() ? self.parentObject()->children() : self.scene().roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self)
            return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = sceneObject();
    auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    int from = GetSiblingIndex();
    if (from < 0)
        return;
    // The target is the final index, after removal: in [A, B, C], moving A to 2 leaves [B, C] and
    // inserts at its end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto moving = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(moving));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform&>(*t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other)
            return true;
    return false;
}

}  // namespace engine

/*
 * Maintains the tree of objects and their components, and searches it by name, path or tag. Each
 * object caches whether it is active in the hierarchy, which is its own flag combined with its
 * parent's cached value; SetActive and CreateChild keep that cache right. New components and
 * activation changes are reported to the World after the tree has been updated. The static
 * searches walk every scene of the current World, parents before children.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The position is the layer number, so entries cannot be removed or reordered: "Water" at index 4
// is layer 4, and "UI" must stay at index 5 to agree with Layers::UI.
constexpr std::array<const char*, 32> kLayerNames = {"Default",
                                                     "TransparentFX",
                                                     "Ignore Raycast",
                                                     "",
                                                     "Water",
                                                     "UI",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     ""};
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty())
        return -1;
    for (size_t i = 0; i < kLayerNames.size(); ++i)
        if (name == kLayerNames[i])
            return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kLayerNames.size()))
        return {};
    return kLayerNames[static_cast<size_t>(layer)];
}

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene) {
    name_ = std::move(name);
    // Created first so that it takes components_[0], the slot ReplaceTransform overwrites. It does
    // not pass through Attach, so this constructor does not register it with the World.
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Children go first, then components from last to first. The Transform in slot 0 is thus freed
    // last, and the destructors of other components can still reach it.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

World& SceneObject::world() const {
    return scene_->world();
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*scene_, std::move(name));
    child->parent_ = this;
    // The own flag starts true, but under an inactive parent the child must start inactive in the
    // hierarchy.
    child->activeInHierarchy_ = activeInHierarchy_;
    SceneObject& ref = *child;
    children_.push_back(std::move(child));
    ref.transform_->MarkDirty();
    return ref;
}

// The owner is set and the component stored before registration, because hooks run from there may
// look up components through the owner.
void SceneObject::Attach(std::unique_ptr<Component> c) {
    World& w = world();
    w.CheckMainThread("AddComponent");
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    w.RegisterComponent(ref);
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform& old = *transform_;
    t->owner_ = this;
    t->localPosition_ = old.localPosition_;
    t->localRotation_ = old.localRotation_;
    t->localScale_ = old.localScale_;
    transform_ = t.get();
    // Frees the previous Transform, so the local values are copied above and transform_ is already
    // switched. References to the old one held elsewhere end here.
    components_[0] = std::move(t);
    transform_->MarkDirty();
    world().RegisterComponent(*transform_);
}

void SceneObject::SetActive(bool active) {
    World& w = world();
    w.CheckMainThread("SetActive");
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    bool before = activeInHierarchy_;
    // Updates the whole subtree before the World is told, so hooks see the final state. A root
    // counts as having an active parent. Activating a child of an inactive parent changes only its
    // own flag, and the World is not notified.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    if (before != activeInHierarchy_)
        w.OnActivationChanged(*this);
}

void SceneObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants depend on this value alone, so when it stays the same the branch can be skipped.
    // A child switched off by its own flag stays inactive when its parent turns on, and so does
    // everything below it.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    for (auto& child : children_) child->RefreshActive(now);
}

// Changes only the pointers in the subtree; moving ownership between scenes is left to the caller.
void SceneObject::SetScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->SetScene(scene);
}

// The detached object keeps its scene pointer and cached active state, so the caller must update
// them for its new place. Null means it was not a direct child.
std::unique_ptr<SceneObject> SceneObject::Detach(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == &child; });
    if (it == children_.end())
        return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

// Hands the component to the caller, which decides when it is freed. transform_ is not updated
// here and relies on the Transform staying at components_[0].
std::unique_ptr<Component> SceneObject::RemoveComponent(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it == components_.end())
        return nullptr;
    auto out = std::move(*it);
    components_.erase(it);
    return out;
}

namespace {
// Empty parts are dropped, so "/A//B/" gives A and B. The parts are views into the path and are
// valid only as long as its text.
void SplitPath(std::string_view path, std::vector<std::string_view>& parts) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        if (slash > start)
            parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

// Depth first, and a visit that returns true ends the whole walk. Visits must not add or remove
// children, since the child lists are being iterated.
template <class Visit>
bool Walk(SceneObject& o, const Visit& visit) {
    if (visit(o))
        return true;
    for (auto& c : o.children())
        if (Walk(*c, visit))
            return true;
    return false;
}
}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    std::vector<std::string_view> parts;
    SplitPath(nameOrPath, parts);
    if (parts.empty())
        return nullptr;
    // A leading slash ties the first part to root objects. Without it the first part may match at
    // any depth, so "B/C" also finds A/B/C.
    bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    SceneObject* found = nullptr;
    for (Scene* s : World::current().scenes().allScenes()) {
        for (auto& root : s->roots()) {
            auto match = [&](SceneObject& o) {
                if (o.name() != parts[0])
                    return false;
                if (rooted && o.parentObject())
                    return false;
                Transform* t = &o.transform();
                // Descends one part at a time and stops at null when a step finds nothing.
                for (size_t i = 1; i < parts.size() && t; ++i) t = t->Find(parts[i]);
                // Only an active target ends the search. If the first match is inactive or lacks
                // the rest of the path, the walk goes on to other objects of that name.
                if (t && t->sceneObject().activeInHierarchy()) {
                    found = &t->sceneObject();
                    return true;
                }
                return false;
            };
            if (Walk(*root, match))
                return found;
        }
    }
    return nullptr;
}

// Gathers all matches and takes the first in walk order, so it costs a full search even when the
// match comes early.
SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (Scene* s : World::current().scenes().allScenes()) {
        for (auto& root : s->roots()) {
            Walk(*root, [&](SceneObject& o) {
                if (o.activeInHierarchy() && o.CompareTag(tag))
                    out.push_back(&o);
                // Returning false keeps the walk going, so every match is collected: loaded scenes
                // in load order, then the persistent one.
                return false;
            });
        }
    }
    return out;
}

}  // namespace engine

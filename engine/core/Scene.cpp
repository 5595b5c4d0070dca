/*
 * Owns a scene's root objects through unique_ptr and passes that ownership in and out. References
 * to roots stay valid while the list grows or shifts, since only the pointers move. DetachRoot and
 * AdoptRoot are the two halves of moving a root, and neither updates the object's own scene
 * pointer.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex) : world_(world), buildIndex_(buildIndex) {
    name_ = std::move(name);
}

Scene::~Scene() {
    // Children before parents is not needed: each object frees its own subtree.
    roots_.clear();
}

SceneObject& Scene::CreateObject(std::string name) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *obj;
    roots_.push_back(std::move(obj));
    return ref;
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &root; });
    if (it == roots_.end())
        return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

// With 3 roots, index 3 still inserts, at the end; -1 or 4 falls back to appending.
void Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index) {
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

}  // namespace engine

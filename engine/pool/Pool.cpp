/*
 * Keeps used objects for reuse, in lists keyed by name. Recycle moves an object under an inactive
 * holder and files it; Spawn takes the latest one filed under the template's name, or instantiates
 * the template when there is none. The lists hold weak references, and Parked drops dead ones on
 * every access.
 */
#include "engine/pool/Pool.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Pool::Pool(World& world) : world_(world) {}

Pool& pool() {
    return World::current().Service<Pool>();
}

// Created on first use, and again if the previous holder was destroyed.
SceneObject& Pool::Holder() {
    if (!holder_) {
        SceneObject& holder = world_.scenes().persistentScene().CreateObject("[Pool]");
        holder.SetActive(false);
        holder_ = Ref<SceneObject>(holder);
    }
    return *holder_;
}

std::vector<Ref<SceneObject>>& Pool::Parked(const std::string& name) {
    auto& list = parked_[name];
    // Parked objects die with their holder (or when someone destroys them): forget those.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<SceneObject>& r) { return !r; }),
               list.end());
    return list;
}

void Pool::Recycle(SceneObject& object) {
    world_.CheckMainThread("Pool::Recycle");
    if (object.pendingDestroy())
        return;
    SceneObject& holder = Holder();
    // Parking an object twice would let Spawn hand it out to two callers.
    if (object.parentObject() == &holder || &object == &holder)
        return;
    object.SetActive(false);
    object.transform().SetParent(&holder.transform(), false);
    // Filed under its current name, so an object renamed since it was spawned is found only under
    // the new one.
    Parked(object.name()).push_back(Ref<SceneObject>(object));
}

void Pool::Recycle(Component& component) {
    Recycle(component.sceneObject());
}

SceneObject& Pool::Spawn(const Template& t, Transform* parent) {
    world_.CheckMainThread("Pool::Spawn");
    auto& list = Parked(t.name());
    if (list.empty())
        return parent ? Instantiate(t, parent) : Instantiate(t);
    // Safe to dereference, since Parked has just removed the dead entries.
    SceneObject& object = *list.back();
    list.pop_back();
    object.transform().SetParent(parent, false);
    object.SetActive(true);
    return object;
}

int Pool::ParkedCount(const std::string& name) {
    return static_cast<int>(Parked(name).size());
}

}  // namespace engine

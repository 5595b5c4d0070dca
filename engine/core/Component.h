#pragma once
// Anything attached to a scene object. Components are made by SceneObject::AddComponent and owned by
// their object; they reach it through sceneObject() and transform().
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class World;
class Transform;

class Component : public Object {
public:
    SceneObject& sceneObject() const { return *owner_; }
    // The World of its object.
    World& world() const;
    Transform& transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // Queries on the owning object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // True from the Destroy call (of it or an ancestor object) until it is freed at the end of the frame.
    bool pendingDestroy() const;

protected:
    // For components that keep registries (colliders, cameras, UI graphics): called right after the
    // component is attached (before any hook), and right before it is freed.
    virtual void OnAttached() {}
    virtual void OnDetached() {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    bool pendingDestroy_ = false;
    bool deferred_ = false;  // waiting for its build scope to close
};

}  // namespace engine

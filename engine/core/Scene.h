#pragma once
// A loaded scene of one World: a name, its build index and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

class World;

class Scene : public Object {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene() override;

    World& world() const { return world_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // A new root object of this scene.
    SceneObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        for (auto& r : roots_) r->CollectInChildren<T>(out, includeInactive);
    }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class World;
    friend class Transform;
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& root);
    void AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);

    World& world_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine

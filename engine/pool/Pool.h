#pragma once
// Object reuse for one World: a recycled object is deactivated and parked under the pool's holder in the
// persistent scene; Spawn hands back a parked object made from the same template before it builds a new one.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;
class Template;
class Transform;
class World;

class Pool {
public:
    explicit Pool(World& world);

    // Parks the object for reuse under its name. An object already parked or waiting to be destroyed is
    // left alone.
    void Recycle(SceneObject& object);
    // Parks the component's object.
    void Recycle(Component& component);

    // A parked object of the template's name, reactivated under parent (local placement kept), or a new
    // instance of the template. Without a parent a reused object stays a root of the persistent scene.
    SceneObject& Spawn(const Template& t, Transform* parent = nullptr);

    // Live parked objects of that name.
    int ParkedCount(const std::string& name);

private:
    SceneObject& Holder();
    std::vector<Ref<SceneObject>>& Parked(const std::string& name);

    World& world_;
    Ref<SceneObject> holder_;
    std::map<std::string, std::vector<Ref<SceneObject>>> parked_;
};

// The current World's pool.
Pool& pool();

}  // namespace engine

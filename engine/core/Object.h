#pragma once
// Base of everything in a scene: a 32-bit instance id, a name and the shared life block that Refs watch.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; outlives the object so Refs can read null.
struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int32_t instanceId() const { return instanceId_; }
    // A component's name is its object's name.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // False once the object is destroyed (after the end-of-frame pass that removed it).
    bool alive() const { return life_->alive; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

protected:
    std::string name_;

private:
    friend class World;
    void MarkDead() { life_->alive = false; }
    std::shared_ptr<ObjectLife> life_;
    std::int32_t instanceId_;
};

}  // namespace engine

/*
 * Answers a component's questions by asking the object that owns it. World, transform and tag need
 * an owner, while the name and pending-destroy calls also work without one.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

World& Component::world() const {
    return owner_->world();
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    // Once attached, a component shares its object's name, so SetName renames the object too;
    // name_ counts only before that.
    return owner_ ? owner_->name() : name_;
}
void Component::SetName(std::string name) {
    if (owner_)
        owner_->SetName(std::move(name));
    else
        name_ = std::move(name);
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return owner_->CompareTag(tag);
}
bool Component::pendingDestroy() const {
    return pendingDestroy_ || (owner_ && owner_->pendingDestroy());
}

}  // namespace engine

/*
 * Gives an object its life block and id at construction, and marks the block dead at destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {

Object::Object() : life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
    World* w = World::currentOrNull();
    // Without a current World, ids count up from 1073741824.
    static std::atomic<std::int32_t> orphanIds{1 << 30};
    instanceId_ = w ? w->NextInstanceId() : orphanIds++;
}

Object::~Object() {
    life_->alive = false;
    life_->object = nullptr;
}

}  // namespace engine

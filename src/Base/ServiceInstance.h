// The first live copy of a long-lived service claims its static instance; a later copy destroys
// its own object and does not become the instance.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace Base {

template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& self) {
    if (instance) {
        engine::Destroy(self.sceneObject());
        return false;
    }
    instance = &self;
    return true;
}

}  // namespace Base

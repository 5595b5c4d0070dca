#pragma once
// Small vocabulary shared by tweens and sequences: loop kinds, ids, callbacks and targets.
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Delegate.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run back from the end value to the start value
    Incremental,  // every loop continues from where the last one ended
};

// A tween's id: none, a number (often an object's instance id) or a text.
using TweenId = std::variant<std::monostate, int, std::string>;

// A callback stored by a tween; it reads its owner through its own Ref and does nothing once it is gone.
using TweenCallback = Delegate<void()>;

// What a tween animates: `key` identifies it for kills by target (the address of the component or
// value animated), `alive` tells whether it still exists; a tween whose target is gone ends quietly.
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;
};

}  // namespace engine

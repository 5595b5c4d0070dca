#pragma once
// Per-World registry of callbacks run at fixed points of the frame, for services that live beside the
// scene objects (input sampling and pointer dispatch, tweens, skeletons, animators, particles, audio,
// the renderer). Within a phase, callbacks run by `order` (lower first), then in registration order.
// Whoever adds a callback holds the returned handle; destroying it removes the callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

enum class Phase {
    Input,    // step 1: the host's input is sampled (the input service turns it into this frame's state)
    Pointer,  // step 2: pointer dispatch (the UI's events, then the colliders')
    Animate,  // step 5: tweens, skeletons, animators, particles (scaled time), audio (unscaled)
    Render,   // step 7: the host renders
};

class FramePhases {
public:
    using Callback = std::function<void()>;

    FramePhases();
    FramePhases(const FramePhases&) = delete;
    FramePhases& operator=(const FramePhases&) = delete;

    // A callback may add or remove callbacks; additions run from the next frame.
    [[nodiscard]] Subscription Add(Phase phase, int order, std::string name, Callback callback);
    // Runs one phase; an exception from a callback is logged and the others still run.
    void Run(Phase phase);
    bool Has(Phase phase) const;

private:
    struct Table;
    std::shared_ptr<Table> table_;
};

}  // namespace engine

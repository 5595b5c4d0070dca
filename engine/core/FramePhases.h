#pragma once
// Per-World registry of callbacks run at fixed points of the frame, for services that live beside the
// scene objects (input sampling, the UI event system, tweens, skeletons, animators, particles, audio,
// the renderer). Within a phase, callbacks run by `order` (lower first), then in registration order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Phase {
    Input,    // step 1: the host's input is sampled (the input service turns it into this frame's state)
    Pointer,  // step 2: pointer dispatch; the UI event system uses order < 0, collider dispatch runs at 0
    Animate,  // step 5: tweens, skeletons, animators, particles (scaled time), audio (unscaled)
    Render,   // step 7: the host renders
};

class FramePhases {
public:
    using Callback = std::function<void()>;

    // Returns an id for Remove. A callback may add or remove callbacks; additions run from the next frame.
    std::uint64_t Add(Phase phase, int order, std::string name, Callback callback);
    void Remove(std::uint64_t id);
    // Runs one phase; an exception from a callback is logged and the others still run.
    void Run(Phase phase);
    bool Has(Phase phase) const;

private:
    struct Entry {
        std::uint64_t id;
        Phase phase;
        int order;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int running_ = 0;
};

}  // namespace engine

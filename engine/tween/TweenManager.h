#pragma once
// Runs every tween of one world: steps them once a frame in scaled or unscaled time and finds them
// by target or id to kill or complete them.
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;

class TweenManager {
public:
    TweenManager() = default;
    // As a World service: steps every tween in the frame's animate phase.
    explicit TweenManager(World& world);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween; it is first stepped in the next Step call.
    Tween Add(std::shared_ptr<TweenState> state);

    // One frame: tweens added while stepping wait for the next frame.
    void Step(float scaledDelta, float unscaledDelta);

    // Kills (optionally completing) the tweens on a target or with an id; returns how many.
    int Kill(const void* target, bool complete = false);
    int Kill(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const void* target);
    int Complete(const TweenId& id);

    bool IsTweening(const void* target) const;
    bool IsTweening(const TweenId& id) const;
    std::vector<Tween> Of(const void* target) const;
    int ActiveCount() const;

private:
    template <typename Pred>
    int ForEachMatch(Pred pred, bool complete, bool killToo);
    void Sweep();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    int stepping_ = 0;
    Subscription phase_;  // last: removed before the tweens go
};

}  // namespace engine

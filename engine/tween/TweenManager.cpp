/*
 * Holds a world's tweens and steps them from a handler registered in the animate phase. Killed
 * tweens and those moved into a sequence stay in the list until Sweep erases them, so stepping and
 * lookups filter out both. The Kill and Complete overloads differ in their predicate and share
 * ForEachMatch, which also sweeps.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TweenManager::TweenManager(World& world)
    : phase_(world.phases().Add(Phase::Animate, 0, "tweens",
                                [this, &world] { Step(world.time().delta, world.time().unscaledDelta); })) {}

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
    // A null state is not stored and gives back an empty handle.
    if (state) {
        tweens_.push_back(state);
    }
    return Tween(std::move(state));
}

void TweenManager::Step(float scaledDelta, float unscaledDelta) {
    // A callback may call Kill, whose Sweep would shrink the list under this loop. The counter
    // holds sweeping off until the outermost Step is done.
    ++stepping_;
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> tween = tweens_[i];  // a callback may add tweens and reallocate
        // Tested on every step because a tween can be put into a sequence after it was added here.
        if (!tween->nested_ && tween->IsActive()) {
            tween->Step(tween->unscaled_ ? unscaledDelta : scaledDelta);
        }
    }
    --stepping_;
    Sweep();
}

void TweenManager::Sweep() {
    if (stepping_ > 0) {
        return;
    }
    std::erase_if(tweens_, [](const auto& t) { return t->nested_ || !t->IsActive(); });
}

// The complete flag matters only when killToo is set. The count covers tweens still active when
// their turn comes: if the first of three matches kills the second in a callback, the result is 2.
// An endless tween is counted even though Complete leaves it running.
template <typename Pred>
int TweenManager::ForEachMatch(Pred pred, bool complete, bool killToo) {
    // Completing runs callbacks that may start or kill tweens: work on a snapshot.
    std::vector<std::shared_ptr<TweenState>> matches;
    for (const auto& t : tweens_) {
        if (!t->nested_ && t->IsActive() && pred(*t)) {
            matches.push_back(t);
        }
    }
    int n = 0;
    for (const auto& t : matches) {
        // An earlier match's callback may have ended this one since the snapshot was taken.
        if (!t->IsActive()) {
            continue;
        }
        ++n;
        if (killToo) {
            t->Kill(complete);
        } else {
            t->Complete();
        }
    }
    Sweep();
    return n;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target have a null key, so a null argument would otherwise match all of
    // them.
    if (target == nullptr) {
        return 0;
    }
    return ForEachMatch([target](const TweenState& t) { return t.target_.key == target; }, complete, true);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // An unset id equals every other unset id, so it must not be used as a search key.
    if (std::holds_alternative<std::monostate>(id)) {
        return 0;
    }
    return ForEachMatch([&id](const TweenState& t) { return t.id_ == id; }, complete, true);
}

int TweenManager::KillAll(bool complete) {
    // Children of sequences are not matched themselves; they stop because their sequence no longer
    // drives them.
    return ForEachMatch([](const TweenState&) { return true; }, complete, true);
}

int TweenManager::Complete(const void* target) {
    if (target == nullptr) {
        return 0;
    }
    return ForEachMatch([target](const TweenState& t) { return t.target_.key == target; }, true, false);
}

int TweenManager::Complete(const TweenId& id) {
    if (std::holds_alternative<std::monostate>(id)) {
        return 0;
    }
    return ForEachMatch([&id](const TweenState& t) { return t.id_ == id; }, true, false);
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return !t->nested_ && t->IsActive() && t->target_.key == target;
    });
}

bool TweenManager::IsTweening(const TweenId& id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&id](const auto& t) { return !t->nested_ && t->IsActive() && t->id_ == id; });
}

std::vector<Tween> TweenManager::Of(const void* target) const {
    std::vector<Tween> out;
    for (const auto& t : tweens_) {
        if (!t->nested_ && t->IsActive() && t->target_.key == target) {
            // Each handle shares ownership of its state, so the result stays usable after the
            // manager drops the tween.
            out.emplace_back(t);
        }
    }
    return out;
}

// A sequence counts as one, however many tweens it contains.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return !t->nested_ && t->IsActive(); }));
}

}  // namespace engine

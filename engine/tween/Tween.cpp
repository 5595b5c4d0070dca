/*
 * Forwards handle calls to the shared TweenState and ignores them when the handle is empty. Most
 * setters only write a field, which the state reads when it next runs, and return the handle for
 * chaining. Kill and Complete go through the state's own methods because they also run callbacks.
 */
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// Id returns a reference, so an empty handle needs an object that outlives the call.
const TweenId kNoId{};
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) {
        state_->ease_ = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) {
        // Written so that NaN, like a negative delay, becomes zero.
        state_->delay_ = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        // Normalises the count: -5 becomes -1, 0 becomes 1 and 3 stays 3.
        state_->loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        state_->loopType_ = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    if (state_) {
        state_->unscaled_ = independentOfTimeScale;
    }
    return *this;
}

Tween& Tween::SetId(int id) {
    if (state_) {
        state_->id_ = id;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (state_) {
        state_->id_ = std::move(id);
    }
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (state_) {
        // Replaces the kill key and the liveness check together.
        state_->target_ = std::move(target);
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (state_) {
        state_->onStart_ = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (state_) {
        state_->onUpdate_ = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (state_) {
        state_->onComplete_ = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (state_) {
        state_->onKill_ = std::move(callback);
    }
    return *this;
}

Tween& Tween::Pause() {
    if (state_) {
        // Step tests this flag but Complete and Kill do not, so a paused tween can still be ended.
        state_->paused_ = true;
    }
    return *this;
}

Tween& Tween::Play() {
    if (state_) {
        state_->paused_ = false;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (state_) {
        state_->Kill(complete);
    }
}

void Tween::Complete() {
    if (state_) {
        state_->Complete();
    }
}

const TweenId& Tween::Id() const {
    return state_ ? state_->id_ : kNoId;
}

}  // namespace engine

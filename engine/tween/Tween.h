#pragma once
// Handle on a running tween or sequence; copies refer to the same tween. Setters chain:
//   tween::LocalMoveY(t, 1.0f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
#include <memory>
#include <string>

#include "engine/tween/TweenState.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1: endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs in unscaled time, so it goes on while the game is paused at time scale 0.
    Tween& SetUpdate(bool independentOfTimeScale);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    Tween& SetTarget(TweenTarget target);
    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);
    Tween& Pause();
    Tween& Play();

    void Kill(bool complete = false);
    void Complete();

    bool IsActive() const { return state_ && state_->IsActive(); }
    bool IsComplete() const { return state_ && state_->IsComplete(); }
    bool IsPlaying() const { return IsActive() && !state_->paused_ && state_->IsStarted(); }
    float Duration() const { return state_ ? state_->Duration() : 0.0f; }
    float Elapsed() const { return state_ ? state_->Elapsed() : 0.0f; }
    int CompletedLoops() const { return state_ ? state_->CompletedLoops() : 0; }
    const TweenId& Id() const;
    const void* Target() const { return state_ ? state_->target_.key : nullptr; }

    const std::shared_ptr<TweenState>& State() const { return state_; }
    explicit operator bool() const { return state_ != nullptr; }

protected:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine

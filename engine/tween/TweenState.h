#pragma once
// The timeline of one tween or sequence: delay, loops, ease, callbacks; subclasses apply the value.
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenState {
public:
    virtual ~TweenState() = default;

    // Advances by dt seconds (already chosen as scaled or unscaled time).
    void Step(float dt);
    // Jumps to the end (the end value, update and completion callbacks); endless tweens only stop.
    void Complete();
    // Ends it; with `complete` it first completes.
    void Kill(bool complete);

    // False once killed, completed or its target is gone.
    bool IsActive() const { return !killed_ && TargetAlive(); }
    bool IsComplete() const { return completed_; }
    bool IsStarted() const { return started_; }
    bool TargetAlive() const;
    float Duration() const { return duration_; }
    // Delay plus every loop; a negative value for endless loops.
    float FullDuration() const;
    float Elapsed() const { return position_; }
    int CompletedLoops() const;

    // Goes to a local time of a sequence (delay included), firing start / update / completion on the way.
    void GotoInSequence(float localTime);
    // Makes it ready to run again from its start (a restarting sequence resets its children).
    void Rewind();

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;  // -1: endless
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool unscaled_ = false;
    bool paused_ = false;
    bool nested_ = false;  // driven by a sequence, not by the manager
    TweenId id_;
    TweenTarget target_;
    TweenCallback onStart_;
    TweenCallback onUpdate_;
    TweenCallback onComplete_;
    TweenCallback onKill_;

protected:
    // Called once when the tween first runs (after its delay): read start values here.
    virtual void Startup() {}
    // Applies the state at `loopTime` seconds into loop `loopIndex`.
    virtual void Apply(float loopTime, int loopIndex) = 0;
    // Eased progress of a loop at loopTime, yoyo loops running backwards.
    float Progress(float loopTime, int loopIndex) const;

private:
    void EnsureStarted();
    void Goto(float position);
    void Finish();

    float delayElapsed_ = 0.0f;
    float position_ = 0.0f;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

// Runs a stored callback, turning an exception into a log line so only that call ends.
void RunTweenCallback(const TweenCallback& callback);

}  // namespace engine

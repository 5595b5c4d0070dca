/*
 * Moves a tween along its timeline. Step uses up the delay, starts the tween once and lets Goto
 * turn the position into a loop index and loop time for Apply; Finish then reports completion and
 * kills it. Complete jumps to the end by the same route, while a sequence places its children
 * through GotoInSequence. Being killed is final: Rewind resets only position and completion.
 */
#include "engine/tween/TweenState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void RunTweenCallback(const TweenCallback& callback) {
    if (!callback.callable()) {
        return;
    }
    try {
        callback();
    } catch (...) {
        Log::CurrentException("tween");
    }
}

bool TweenState::TargetAlive() const {
    // A target without an alive function counts as living.
    return !target_.alive || target_.alive();
}

float TweenState::FullDuration() const {
    if (loops_ < 0) {
        return -1.0f;
    }
    return delay_ + duration_ * static_cast<float>(loops_);
}

int TweenState::CompletedLoops() const {
    if (duration_ <= 0.0f) {
        // A zero duration cannot be divided by, so the loops count as done all at once.
        return completed_ ? std::max(loops_, 1) : 0;
    }
    int done = static_cast<int>(std::floor(position_ / duration_));
    // The position may overshoot the end: 8.5 seconds into three 2 second loops gives 4, capped to
    // 3.
    return loops_ < 0 ? done : std::min(done, loops_);
}

float TweenState::Progress(float loopTime, int loopIndex) const {
    // A tween without length is at its end at once. In an odd yoyo loop of 2 seconds, loop time
    // 0.5 gives 0.25, flipped to 0.75.
    float t = duration_ > 0.0f ? loopTime / duration_ : 1.0f;
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) {
        t = 1.0f - t;
    }
    return EaseValue(ease_, t);
}

void TweenState::EnsureStarted() {
    if (started_) {
        return;
    }
    // Set first, so a throwing Startup is not retried and a start callback that calls Complete
    // does not start the tween again.
    started_ = true;
    try {
        Startup();
    } catch (...) {
        Log::CurrentException("tween");
    }
    RunTweenCallback(onStart_);
}

void TweenState::Goto(float position) {
    position_ = position;
    int loops = loops_ == 0 ? 1 : loops_;
    bool ends = loops > 0 && (duration_ <= 0.0f || position >= duration_ * static_cast<float>(loops));
    int loopIndex = 0;
    float loopTime = 0.0f;
    if (ends) {
        // The exact end belongs to the last loop. With three 2 second loops, position 6 would
        // otherwise be time 0 of a fourth; here it is time 2 of index 2.
        loopIndex = loops - 1;
        loopTime = duration_;
    } else if (duration_ > 0.0f) {
        loopIndex = static_cast<int>(std::floor(position / duration_));
        loopTime = position - duration_ * static_cast<float>(loopIndex);
    }
    try {
        Apply(loopTime, loopIndex);
    } catch (...) {
        Log::CurrentException("tween");
    }
    RunTweenCallback(onUpdate_);
    if (ends) {
        // Set after the update callback, which therefore still sees the last step as incomplete.
        completed_ = true;
    }
}

void TweenState::Finish() {
    if (killed_) {
        return;
    }
    RunTweenCallback(onComplete_);
    // A nested tween stays alive so that its sequence can rewind and replay it.
    if (!nested_) {
        Kill(false);
    }
}

void TweenState::Step(float dt) {
    if (killed_ || paused_ || completed_) {
        return;
    }
    if (!TargetAlive()) {
        killed_ = true;  // quietly: nothing of a dead target may run
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) {
            return;
        }
        // Carries the remainder into the tween: with a delay of 1, 0.9 already waited and a step
        // of 0.3, it starts 0.2 seconds in.
        dt = delayElapsed_ - delay_;
    }
    EnsureStarted();
    // The start callback may have killed the tween or destroyed its target.
    if (killed_ || !TargetAlive()) {
        return;
    }
    Goto(position_ + dt);
    if (completed_) {
        Finish();
    }
}

void TweenState::Complete() {
    if (killed_ || completed_ || loops_ < 0) {
        return;
    }
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    delayElapsed_ = delay_;
    EnsureStarted();
    if (killed_) {
        return;
    }
    int loops = loops_ == 0 ? 1 : loops_;
    Goto(duration_ * static_cast<float>(loops));
    Finish();
}

void TweenState::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete) {
        Complete();
        // Completing a top-level tween already kills it and runs onKill_, so stop here. An endless
        // tween is untouched by Complete and is killed below.
        if (killed_) {
            return;
        }
    }
    // Set before the callback, so a Kill call from inside it returns at once.
    killed_ = true;
    if (TargetAlive()) {
        RunTweenCallback(onKill_);
    }
}

void TweenState::GotoInSequence(float localTime) {
    if (killed_ || !TargetAlive()) {
        return;
    }
    // Once a child has completed, later times are ignored, or its update and completion callbacks
    // would repeat on every step of the sequence.
    if (localTime < delay_ || (completed_ && localTime >= FullDuration())) {
        return;
    }
    delayElapsed_ = delay_;
    EnsureStarted();
    Goto(localTime - delay_);
    if (completed_) {
        RunTweenCallback(onComplete_);
    }
}

void TweenState::Rewind() {
    // started_ stays set, so a replay neither reads the start values again nor repeats the start
    // callback.
    position_ = 0.0f;
    completed_ = false;
}

}  // namespace engine

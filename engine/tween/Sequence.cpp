/*
 * Lays tweens, gaps and callbacks on one timeline and drives them from Apply, which the base class
 * calls with a loop time and index. Append starts a tween at the current end, Join at the start of
 * the last appended tween and Insert at a given time; Add then stretches the duration to fit. The
 * Sequence handle forwards to the shared state and does nothing when empty.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

void SequenceState::Add(float at, Item item) {
    if (item.tween) {
        // From here the manager skips this tween when stepping and drops it at its next sweep.
        item.tween->nested_ = true;
        if (item.tween->loops_ < 0) {
            item.tween->loops_ = 1;  // an endless tween would never let the sequence end
        }
        // Must follow the loop cap, because FullDuration is -1 for an endless tween. A 2 second
        // tween with a 0.5 second delay, inserted at 1, ends at 3.5.
        duration_ = std::max(duration_, at + item.tween->FullDuration());
    } else {
        duration_ = std::max(duration_, at);
    }
    items_.push_back(std::move(item));
}

void SequenceState::Append(std::shared_ptr<TweenState> tween) {
    if (!tween) {
        return;
    }
    // Taken before Add moves the end. After appending 1 and 2 second tweens it is 1, so a joined
    // tween starts at 1 too.
    lastStart_ = duration_;
    Add(duration_, {duration_, std::move(tween), {}, false});
}

void SequenceState::Join(std::shared_ptr<TweenState> tween) {
    if (!tween) {
        return;
    }
    Add(lastStart_, {lastStart_, std::move(tween), {}, false});
}

void SequenceState::Insert(float at, std::shared_ptr<TweenState> tween) {
    if (!tween) {
        return;
    }
    Add(at, {at, std::move(tween), {}, false});
}

void SequenceState::AppendInterval(float seconds) {
    // Stores no item: moving the end is enough to make the next append start later. Negative gaps
    // count as zero.
    duration_ += std::max(0.0f, seconds);
}

void SequenceState::PrependInterval(float seconds) {
    float shift = std::max(0.0f, seconds);
    for (Item& item : items_) {
        item.start += shift;
    }
    // Moves along with the items so that a later Join still lines up with the last appended tween.
    lastStart_ += shift;
    duration_ += shift;
}

void SequenceState::AppendCallback(TweenCallback callback) {
    Add(duration_, {duration_, nullptr, std::move(callback), false});
}

void SequenceState::InsertCallback(float at, TweenCallback callback) {
    Add(at, {at, nullptr, std::move(callback), false});
}

void SequenceState::Apply(float loopTime, int loopIndex) {
    // A new loop rearms the callbacks and rewinds the children, otherwise completed children would
    // stay at their end.
    if (loopIndex != currentLoop_) {
        currentLoop_ = loopIndex;
        for (Item& item : items_) {
            item.fired = false;
            if (item.tween) {
                item.tween->Rewind();
            }
        }
    }
    bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
    // With a duration of 3, one second into a backward loop is timeline time 2. Callbacks are
    // skipped in such loops.
    float time = backwards ? duration_ - loopTime : loopTime;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.tween) {
            // Negative before the child's start; the child ignores times below its delay.
            item.tween->GotoInSequence(time - item.start);
        } else if (!backwards && !item.fired && time >= item.start) {
            item.fired = true;
            RunTweenCallback(item.callback);
        }
        if (!IsActive()) {
            return;  // a callback killed the sequence
        }
    }
}

Sequence& Sequence::Append(const Tween& tween) {
    if (seq_) {
        seq_->Append(tween.State());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (seq_) {
        seq_->Join(tween.State());
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (seq_) {
        seq_->Insert(at, tween.State());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seq_) {
        seq_->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (seq_) {
        seq_->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (seq_) {
        seq_->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    if (seq_) {
        seq_->InsertCallback(at, std::move(callback));
    }
    return *this;
}

}  // namespace engine

/*
 * Keeps one playing entry per track, moves its time forward and queues its completions. Update
 * only fills the queue and DeliverEvents empties it, so handlers run outside the walk over the
 * tracks and may change them. Entries are shared, so a queued one outlives its replacement on the
 * track.
 */
#include "AnimationState.h"

#include <cmath>

namespace engine {

// An animation of no length counts as finished. A loop wraps: time 2.5 over duration 1 gives 0.5.
float TrackEntry::Phase() const {
    if (!(duration_ > 0.0f))
        return 1.0f;
    if (!loop_)
        return std::min(1.0f, time_ / duration_);
    return std::fmod(time_, duration_) / duration_;
}

// Null data becomes an empty set, so data_ can be used without a check.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    const AnimationData* found = data_->FindAnimation(animation);
    if (found == nullptr)
        return nullptr;
    auto entry = std::make_shared<TrackEntry>(track, *found, loop);
    tracks_[track] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second;
}

void AnimationState::ClearTrack(int track) {
    tracks_.erase(track);
}

void AnimationState::ClearTracks() {
    tracks_.clear();
}

void AnimationState::Update(float delta) {
    for (auto& [index, entry] : tracks_) {
        float step = delta * timeScale_ * entry->timeScale_;
        // Negative and NaN steps also stop here, so time never runs backwards.
        if (!(step > 0.0f)) {
            // Even a zero step ends a one-shot of no length.
            if (!entry->loop_ && !entry->completed_ && !(entry->duration_ > 0.0f)) {
                entry->completed_ = true;
                pending_.push_back(entry);
            }
            continue;
        }
        float before = entry->time_;
        entry->time_ += step;
        if (entry->loop_) {
            // One event per update that crosses a loop end, as the character can only show one.
            bool crossed = entry->duration_ > 0.0f ? std::floor(entry->time_ / entry->duration_) >
                                                         std::floor(before / entry->duration_)
                                                   : true;
            if (crossed)
                pending_.push_back(entry);
        } else if (!entry->completed_ && entry->time_ >= entry->duration_) {
            entry->completed_ = true;
            pending_.push_back(entry);
        }
    }
}

void AnimationState::DeliverEvents(const std::function<void(const TrackEntry&)>& handler) {
    while (!pending_.empty()) {
        // The entry leaves the queue before its handler runs, and this pointer keeps it alive if
        // the handler clears its track.
        std::shared_ptr<TrackEntry> entry = std::move(pending_.front());
        pending_.pop_front();
        if (handler)
            handler(*entry);
    }
}

}  // namespace engine

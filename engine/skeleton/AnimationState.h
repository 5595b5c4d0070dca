#pragma once
// Which animation plays on each track, advanced in time, with completion events queued during the
// update and handed out afterwards so that a handler may set the next animation.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    TrackEntry(int track, const AnimationData& animation, bool loop)
        : track_(track),
          animation_(animation.name),
          duration_(animation.duration),
          bob_(animation.bob),
          loop_(loop) {}

    int TrackIndex() const { return track_; }
    const std::string& AnimationName() const { return animation_; }
    float Duration() const { return duration_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float TrackTime() const { return time_; }
    // Where in its cycle the animation is, 0..1 (one-shots hold 1 after their end).
    float Phase() const;
    float Bob() const { return bob_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    bool IsComplete() const { return !loop_ && time_ >= duration_; }

private:
    friend class AnimationState;
    int track_;
    std::string animation_;
    float duration_;
    float bob_;
    bool loop_;
    float time_ = 0.0f;
    float timeScale_ = 1.0f;
    bool completed_ = false;  // a one-shot reports its end once
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what plays on the track; null when the data has no such animation (nothing changes).
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances every track; completions are queued, not delivered.
    void Update(float delta);
    // Hands the queued completions to `handler` in order, including any queued while it runs.
    void DeliverEvents(const std::function<void(const TrackEntry&)>& handler);
    std::size_t PendingEvents() const { return pending_.size(); }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::map<int, std::shared_ptr<TrackEntry>> tracks_;
    std::deque<std::shared_ptr<TrackEntry>> pending_;
    float timeScale_ = 1.0f;
};

}  // namespace engine

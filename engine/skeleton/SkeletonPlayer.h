#pragma once
// What both forms of a skeletal animation (world and UI) share: the skeleton made from its data, the
// animation state, skins found, combined and applied by name, and the completion event, raised from a
// queue after the state update so a handler may set the next animation.

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonPlayer {
public:
    SkeletonPlayer();
    virtual ~SkeletonPlayer() = default;

    // A fresh skeleton and state from the data (the data's default skin applied, no animation).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& skeletonData() const { return skeleton_.Data(); }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // An unknown name logs an error and changes nothing (null returned).
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const { return state_.GetCurrent(track); }
    // The data's skin of that name; null (and an error logged) when there is none.
    std::shared_ptr<Skin> FindSkin(std::string_view skin) const;
    // Applies a skin (null: an error is logged, nothing changes); by name through FindSkin.
    void SetSkin(std::shared_ptr<const Skin> skin);
    void SetSkin(std::string_view skin);
    void SetSlotsToSetupPose() { skeleton_.SetSlotsToSetupPose(); }

    // Raised for each completion: a one-shot's end and every loop end.
    Event<const TrackEntry&> complete;

protected:
    // Advances the state, then hands out the queued completions; `alive` is checked between them.
    void AdvanceSkeleton(float delta, const Object& owner);

private:
    Skeleton skeleton_;
    AnimationState state_;
};

}  // namespace engine

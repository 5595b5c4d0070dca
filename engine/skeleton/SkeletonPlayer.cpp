/*
 * Pairs a skeleton with an animation state built from the same data, and logs failed lookups by
 * name. Each advance updates the state first and raises completions afterwards, so handlers run
 * outside the update.
 */
#include "SkeletonPlayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SkeletonPlayer::SkeletonPlayer() : skeleton_(nullptr), state_(nullptr) {}

// Replaces both halves together, so the previous skin, slot states and tracks go with them.
void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    skeleton_ = Skeleton(data);
    state_ = AnimationState(data);
}

std::shared_ptr<TrackEntry> SkeletonPlayer::SetAnimation(int track, std::string_view animation, bool loop) {
    auto entry = state_.SetAnimation(track, animation, loop);
    if (!entry) {
        Log::Error("Skeleton " + skeleton_.Data().name + ": animation not found: " + std::string(animation));
    }
    return entry;
}

std::shared_ptr<Skin> SkeletonPlayer::FindSkin(std::string_view skin) const {
    auto found = skeleton_.Data().FindSkin(skin);
    if (!found)
        Log::Error("Skeleton " + skeleton_.Data().name + ": skin not found: " + std::string(skin));
    return found;
}

void SkeletonPlayer::SetSkin(std::shared_ptr<const Skin> skin) {
    if (!skin) {
        Log::Error("Skeleton " + skeleton_.Data().name + ": no skin to set");
        return;
    }
    skeleton_.SetSkin(std::move(skin));
}

void SkeletonPlayer::SetSkin(std::string_view skin) {
    // FindSkin has already logged a miss, so nothing is added here.
    if (auto found = FindSkin(skin))
        skeleton_.SetSkin(std::move(found));
}

void SkeletonPlayer::AdvanceSkeleton(float delta, const Object& owner) {
    state_.Update(delta);
    // Taken before any handler runs: a completion handler may destroy the owner, and the remaining
    // entries are then skipped instead of raised on it.
    auto life = owner.life();
    state_.DeliverEvents([&](const TrackEntry& entry) {
        if (!life->alive)
            return;
        World::Guard("skeleton complete", &owner, [&] { complete.Raise(entry); });
    });
}

}  // namespace engine

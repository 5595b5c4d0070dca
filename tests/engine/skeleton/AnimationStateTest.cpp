/*
 * Checks when animation tracks report completion. The fixture advances the state in small fixed
 * steps, delivers the pending events after each one and records the completed names in order.
 * Tests compare that record with the animation lengths, and one starts new animations from inside
 * the handler.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<const SkeletonData> Character() {
    auto data = std::make_shared<SkeletonData>();
    // Each entry is a name and a length in seconds. The zero-length one is for the case where no
    // time needs to pass.
    data->animations = {{"L_Idle", 1.0f}, {"L_Happy", 0.5f}, {"Wave", 2.0f}, {"Blink", 0.0f}};
    return data;
}

class AnimationStateTest : public ::testing::Test {
protected:
    // Steps of 1/64 s, delivering events after each update as the frame does.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // 1/64 is exact in binary, so the steps add up without rounding error and 32 of them
            // make exactly 0.5 s.
            state.Update(1.0f / 64.0f);
            state.DeliverEvents([this](const TrackEntry& e) {
                completed.push_back(e.AnimationName());
                if (onComplete)
                    onComplete(e);
            });
        }
    }

    AnimationState state{Character()};
    std::vector<std::string> completed;
    std::function<void(const TrackEntry&)> onComplete;
};

TEST_F(AnimationStateTest, OneShotCompletesOnceAtItsEnd) {
    auto entry = state.SetAnimation(0, "L_Happy", false);
    ASSERT_NE(entry, nullptr);
    Run(31);
    EXPECT_TRUE(completed.empty());
    Run(1);  // 32/64 = 0.5 s
    EXPECT_EQ(completed, std::vector<std::string>{"L_Happy"});
    Run(64);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(entry->IsComplete());
}

TEST_F(AnimationStateTest, LoopCompletesAtEveryLoopEnd) {
    state.SetAnimation(0, "L_Idle", true);
    Run(64 * 3);
    EXPECT_EQ(completed, (std::vector<std::string>{"L_Idle", "L_Idle", "L_Idle"}));
}

TEST_F(AnimationStateTest, ReplacedBeforeItsEndFiresNothing) {
    state.SetAnimation(0, "Wave", false);
    Run(64);
    state.SetAnimation(0, "L_Idle", true);
    // Half of the one-second loop, so neither the replaced animation nor the new one reaches an
    // end.
    Run(32);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "L_Idle");
}

TEST_F(AnimationStateTest, HandlerMaySetTheNextAnimation) {
    // Three joyful jumps, then idle: the celebration's pattern.
    int happy = 0;
    onComplete = [&](const TrackEntry& e) {
        if (e.AnimationName() != "L_Happy")
            return;
        ++happy;
        // The first two completions start another jump; the third makes the count 3 and starts the
        // looping idle instead.
        state.SetAnimation(0, happy > 2 ? "L_Idle" : "L_Happy", happy > 2);
    };
    state.SetAnimation(0, "L_Happy", false);
    Run(32 * 3);
    EXPECT_EQ(happy, 3);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "L_Idle");
    EXPECT_TRUE(state.GetCurrent(0)->Loop());
    Run(64);
    EXPECT_EQ(completed.back(), "L_Idle");
}

TEST_F(AnimationStateTest, UnknownAnimationChangesNothing) {
    auto idle = state.SetAnimation(0, "L_Idle", true);
    EXPECT_EQ(state.SetAnimation(0, "Missing", true), nullptr);
    EXPECT_EQ(state.GetCurrent(0), idle);
}

TEST_F(AnimationStateTest, ZeroLengthOneShotCompletesEvenUnderZeroTimeScale) {
    state.SetTimeScale(0.0f);
    state.SetAnimation(1, "Blink", false);
    Run(2);
    EXPECT_EQ(completed, std::vector<std::string>{"Blink"});
}

TEST_F(AnimationStateTest, TracksRunIndependently) {
    state.SetAnimation(0, "L_Idle", true);
    state.SetAnimation(1, "L_Happy", false);
    Run(64);
    // The record follows time, not track number: track 1 ends at step 32 and track 0 at step 64.
    EXPECT_EQ(completed, (std::vector<std::string>{"L_Happy", "L_Idle"}));
}

}  // namespace
}  // namespace engine

/*
 * Drives a tween manager by hand, one fixed time step at a time, and checks values, callbacks and
 * the number of active tweens after exact frame counts. The fixture makes float tweens that read
 * and write through a pointer, and that same pointer is the target by which they can be killed.
 * Parameterised tests cover easing and loop kinds; the rest cover delays, killing, dead targets,
 * callbacks that throw or start tweens, and sequences.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/testing/LogCapture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// A power of two, so adding it up in floating point is exact: 64 frames make precisely one second,
// and tests can name the very frame on which something happens.
constexpr float kDt = 1.0f / 64.0f;

class TweenManagerTest : public ::testing::Test {
protected:
    // Without a pointer the tween drives value_. The variable must outlive the tween, which keeps
    // its address. Clearing alive_ makes the targets of the fixture's tweens count as destroyed.
    Tween FloatTo(float end, float duration, float* value = nullptr) {
        float* v = value ? value : &value_;
        auto state = std::make_shared<ValueTween<float>>([v] { return *v; }, [v](const float& x) { *v = x; },
                                                         end, duration);
        return manager_.Add(state).SetTarget({v, [this] { return alive_; }});
    }
    // The two steps are game time and real time; they differ only where a test passes both.
    void Frames(int n, float scaled = kDt, float unscaled = kDt) {
        for (int i = 0; i < n; ++i) {
            manager_.Step(scaled, unscaled);
        }
    }

    TweenManager manager_;
    float value_ = 0.0f;
    bool alive_ = true;
};

class EaseTiming : public TweenManagerTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(EaseTiming, ReachesEndValueExactlyAtDuration) {
    int completed = 0;
    int updates = 0;
    FloatTo(10.0f, 1.0f).SetEase(GetParam()).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    Frames(32);
    EXPECT_FLOAT_EQ(value_, 10.0f * EaseValue(GetParam(), 0.5f));
    // Frame 63, one short of the end.
    Frames(31);
    EXPECT_EQ(completed, 0);
    Frames(1);
    // Compared exactly: the last frame must land on the end value itself, whatever the curve
    // computes.
    EXPECT_EQ(value_, 10.0f);
    EXPECT_EQ(completed, 1);
    // The final frame counts as an update too.
    EXPECT_EQ(updates, 64);
    Frames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager_.ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTiming,
                         ::testing::Values(Ease::Linear, Ease::Unset, Ease::InQuad, Ease::OutCubic,
                                           Ease::InOutSine, Ease::OutBack, Ease::OutElastic, Ease::OutBounce,
                                           Ease::InOutExpo),
                         [](const auto& info) { return std::string(EaseName(info.param)); });

TEST_F(TweenManagerTest, DelayHoldsAndStartValueIsReadWhenItEnds) {
    int started = 0;
    FloatTo(10.0f, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear).OnStart([&] { ++started; });
    // The delay is 16 frames, so this stops one frame before its end.
    Frames(15);
    EXPECT_EQ(started, 0);
    value_ = 2.0f;  // moved while waiting: the tween starts from here
    Frames(1);
    EXPECT_EQ(started, 1);
    // The delay ends exactly on this frame with no time left over, so the tween has started but
    // not moved.
    EXPECT_EQ(value_, 2.0f);
    Frames(16);
    // Halfway from 2 to 10: 2 + 8 * 0.5 = 6.
    EXPECT_FLOAT_EQ(value_, 6.0f);
    Frames(16);
    EXPECT_EQ(value_, 10.0f);
    EXPECT_EQ(started, 1);
}

TEST_F(TweenManagerTest, KillWithAndWithoutCompleting) {
    float other = 0.0f;
    int completeA = 0;
    int killedA = 0;
    int completeB = 0;
    Tween a = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completeA; }).OnKill([&] {
        ++killedA;
    });
    Tween b = FloatTo(10.0f, 1.0f, &other).SetEase(Ease::Linear).OnComplete([&] { ++completeB; });
    Frames(16);
    // After 16 of 64 frames both stand at 2.5. A plain kill leaves the value there and skips the
    // completion callback; passing true first jumps to the end value and reports completion.
    a.Kill();
    b.Kill(true);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killedA, 1);
    EXPECT_EQ(other, 10.0f);
    EXPECT_EQ(completeB, 1);
    Frames(64);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_EQ(completeB, 1);
    EXPECT_FALSE(a.IsActive());
}

// No frame has run and the delay is still pending, yet completing by kill passes through the start
// as well, so both callbacks fire once.
TEST_F(TweenManagerTest, KillCompletingATweenThatHasNotStarted) {
    int started = 0;
    int completed = 0;
    FloatTo(4.0f, 1.0f).SetDelay(1.0f).OnStart([&] { ++started; }).OnComplete([&] { ++completed; });
    EXPECT_EQ(manager_.Kill(&value_, true), 1);
    EXPECT_EQ(value_, 4.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, KillByIdAndTarget) {
    float b = 0.0f;
    float c = 0.0f;
    FloatTo(1.0f, 1.0f).SetId(7);
    FloatTo(1.0f, 1.0f, &b).SetId("blink");
    FloatTo(1.0f, 1.0f, &c).SetId(7);
    EXPECT_TRUE(manager_.IsTweening(TweenId{7}));
    // Kill returns how many tweens it ended, zero when nothing matches.
    EXPECT_EQ(manager_.Kill(TweenId{8}), 0);
    EXPECT_EQ(manager_.Kill(TweenId{std::string("blink")}, true), 1);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(manager_.Kill(&c), 1);
    EXPECT_EQ(manager_.ActiveCount(), 1);
    // Two tweens were given id 7, but the one on c has already gone by target, so one is left.
    EXPECT_EQ(manager_.Kill(TweenId{7}), 1);
    EXPECT_EQ(manager_.ActiveCount(), 0);
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    // Must be in rising frame order, as the test only runs forwards.
    std::vector<std::pair<int, float>> checks;  // frames from the start, value
    int completesAt;                            // frame of completion, 0: never
};

class Loops : public TweenManagerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, FollowTheirKind) {
    const LoopCase& c = GetParam();
    int completed = 0;
    int frame = 0;
    int completedAt = 0;
    FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
        ++completed;
        completedAt = frame;
    });
    for (const auto& [at, expected] : c.checks) {
        while (frame < at) {
            // Raised before the step, so that the completion callback records the number of the
            // frame in progress.
            ++frame;
            Frames(1);
        }
        EXPECT_FLOAT_EQ(value_, expected) << "frame " << at;
    }
    EXPECT_EQ(completedAt, c.completesAt);
    EXPECT_EQ(completed, c.completesAt > 0 ? 1 : 0);
}

// One pass is 32 frames. Yoyo runs back on even passes: frame 40 is 8 frames into the way back, 10
// - 2.5 = 7.5. Restart is back at 0 on frame 32 but stays at 10 after its last pass. Incremental
// carries on from where it was, so frame 48 is 10 + 5. The endless case at frame 6408 is 100 round
// trips and 8 frames, giving 2.5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Loops,
    ::testing::Values(
        LoopCase{"YoyoTwice", LoopType::Yoyo, 2, {{16, 5}, {32, 10}, {48, 5}, {64, 0}, {80, 0}}, 64},
        LoopCase{
            "RestartTwice", LoopType::Restart, 2, {{16, 5}, {31, 9.6875f}, {32, 0}, {48, 5}, {64, 10}}, 64},
        LoopCase{"YoyoThrice", LoopType::Yoyo, 3, {{40, 7.5f}, {96, 10}}, 96},
        LoopCase{"Incremental", LoopType::Incremental, 2, {{48, 15}, {64, 20}}, 64},
        LoopCase{"EndlessYoyo", LoopType::Yoyo, -1, {{16, 5}, {48, 5}, {64, 0}, {6400, 0}, {6408, 2.5f}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenManagerTest, EndlessTweenIsNotCompletedByKill) {
    int completed = 0;
    Tween t = FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completed;
    });
    Frames(8);
    // An endless tween has no final value to jump to, so even a completing kill leaves it at 10 *
    // 8 / 32 = 2.5 and reports nothing.
    manager_.Kill(&value_, true);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0.0f;
    FloatTo(1.0f, 0.25f).SetUpdate(true).SetEase(Ease::Linear);
    FloatTo(1.0f, 0.25f, &scaled).SetEase(Ease::Linear);
    // Game time stands still while 0.25 s of real time passes; the one tween still active is the
    // one on game time.
    Frames(16, 0.0f, kDt);
    EXPECT_EQ(value_, 1.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(manager_.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, DestroyedTargetEndsQuietly) {
    int calls = 0;
    Tween t = FloatTo(10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; });
    Frames(16);
    EXPECT_EQ(calls, 16);
    alive_ = false;
    // The dead target is noticed on this step: the tween goes without writing a value or calling
    // back, not even for the kill.
    Frames(1);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_EQ(calls, 16);
    EXPECT_FALSE(t.IsActive());
    // The handle outlives its tween, and killing through it now has no effect.
    t.Kill(true);
    EXPECT_EQ(calls, 16);
    EXPECT_EQ(manager_.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ThrowingCallbackEndsOnlyThatCall) {
    engine::testing::LogCapture log;
    int completed = 0;
    FloatTo(1.0f, 0.25f).OnUpdate(+[] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completed; });
    Frames(16);
    EXPECT_EQ(value_, 1.0f);
    EXPECT_EQ(completed, 1);
    // One log entry for each of the 16 frames: the exception neither stops the value from
    // advancing nor blocks the completion callback.
    EXPECT_EQ(log.Count("Exception: boom", LogLevel::Exception), 16);
}

TEST_F(TweenManagerTest, TweenStartedInACallbackWaitsForTheNextFrame) {
    float second = 0.0f;
    FloatTo(1.0f, kDt).OnComplete([&] { FloatTo(1.0f, kDt, &second); });
    Frames(1);
    EXPECT_EQ(value_, 1.0f);
    // The new tween lasts a single frame, so had it been stepped in the frame that created it, it
    // would already be at 1.
    EXPECT_EQ(second, 0.0f);
    Frames(1);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenManagerTest, CompleteChainsIntoANewTween) {
    // Scale up, and when done scale back: the second tween starts from the first one's end.
    int done = 0;
    // The inner tween reads its start value when it begins, which is 1.2 by then.
    FloatTo(1.2f, 0.5f).OnComplete([&] { FloatTo(1.0f, 0.5f).OnComplete([&] { ++done; }); });
    Frames(32);
    EXPECT_FLOAT_EQ(value_, 1.2f);
    Frames(32);
    EXPECT_FLOAT_EQ(value_, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenManagerTest, IntTweenRounds) {
    int seconds = 5;
    auto state = std::make_shared<ValueTween<int>>([&] { return seconds; },
                                                   [&](const int& v) { seconds = v; }, 0, 5.0f);
    manager_.Add(state).SetEase(Ease::Linear);
    Frames(96);  // 1.5 s: 3.5 rounds to the even 4
    EXPECT_EQ(seconds, 4);
    Frames(64);  // 2.5 s: 2.5 rounds to the even 2
    EXPECT_EQ(seconds, 2);
    // 320 frames in all, the full 5 s.
    Frames(160);
    EXPECT_EQ(seconds, 0);
}

// Timeline in seconds: up and fade start together at 0, up ends at 0.25, fade at 0.5, where the
// callback fires and down begins; down ends at 0.75 and the interval holds the sequence open until
// 1.
TEST_F(TweenManagerTest, SequenceRunsItsPartsInOrder) {
    float scale = 1.0f;
    float alpha = 0.0f;
    std::vector<std::string> log;
    auto seq = std::make_shared<SequenceState>();
    Sequence s(seq);
    manager_.Add(seq);
    Tween up = FloatTo(1.5f, 0.25f, &scale).SetEase(Ease::Linear).OnComplete([&] { log.push_back("up"); });
    Tween fade = FloatTo(1.0f, 0.5f, &alpha).SetEase(Ease::Linear);
    Tween down = FloatTo(1.0f, 0.25f, &scale).SetEase(Ease::Linear).OnStart([&] { log.push_back("down"); });
    s.Append(up)
        .Join(fade)
        .AppendCallback([&] { log.push_back("middle"); })
        .Append(down)
        .AppendInterval(0.25f);
    s.OnComplete([&] { log.push_back("end"); });
    // Four tweens were added to the manager, but the three parts now belong to the sequence and
    // are no longer counted on their own.
    EXPECT_EQ(manager_.ActiveCount(), 1);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);  // an append goes after everything before it
    // 0.125 s in: up is halfway, 1 + 0.5 * 0.5 = 1.25, and fade a quarter through.
    Frames(8);
    EXPECT_FLOAT_EQ(scale, 1.25f);
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    Frames(16);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"up"}));
    Frames(8);
    // Frame 32 is the 0.5 s mark: the callback and the start of down share this frame and keep the
    // order in which they were appended.
    EXPECT_EQ(log, (std::vector<std::string>{"up", "middle", "down"}));
    EXPECT_FLOAT_EQ(scale, 1.5f);
    Frames(8);
    EXPECT_FLOAT_EQ(scale, 1.25f);
    Frames(8);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    // Frame 63: nothing but the trailing interval is left, and the end must wait for the next
    // frame.
    Frames(15);
    EXPECT_EQ(log.size(), 3u);
    Frames(1);
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenManagerTest, KillingASequenceStopsItsParts) {
    auto seq = std::make_shared<SequenceState>();
    Sequence s(seq);
    manager_.Add(seq);
    s.Append(FloatTo(1.0f, 1.0f).SetEase(Ease::Linear));
    Frames(16);
    s.Kill(true);
    // Completing the sequence also carries its unfinished part to its end value.
    EXPECT_EQ(value_, 1.0f);
    Frames(16);
    EXPECT_EQ(manager_.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine

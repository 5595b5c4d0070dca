/*
 * Checks the tween helpers that game code calls on transforms, on plain values and on sequences,
 * running in a test world whose frames drive the shared manager. Tests start a tween, run a number
 * of frames and compare the transform or variable. Callbacks are bound to a scene object, so a
 * tween has two lifetimes to respect: that of its target and that of the callback's owner.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class TweensTest : public engine::testing::TestWorld {};

TEST_F(TweensTest, SingleAxisTweensKeepTheOtherAxes) {
    Transform& t = Make("Arrow").transform();
    t.SetLocalPosition({1, 2, 3});
    tween::LocalMoveY(t, 1.8f, 0.5f).SetEase(Ease::Linear);
    tween::ScaleX(t, 2.0f, 0.25f);
    RunFrames(8);
    // Only y is being tweened, so the new x and z must survive the remaining 24 frames; y is
    // passed back unchanged.
    t.SetLocalPosition({5, t.localPosition().y, 7});  // moved meanwhile on other axes
    RunFrames(24);
    EXPECT_EQ(t.localPosition(), Vector3(5, 1.8f, 7));
    EXPECT_EQ(t.localScale(), Vector3(2, 1, 1));
}

TEST_F(TweensTest, MoveAndScaleReachTheirEnds) {
    Transform& t = Make("Sponge").transform();
    bool done = false;
    SceneObject& owner = Make("Owner");
    tween::Move(t, {5, 0, 0}, 0.2f).OnComplete(Bind<void()>(&owner, [&done] { done = true; }));
    tween::Scale(t, 1.2f, 0.5f);
    // 0.2 s is 12.8 frames, so the tween finishes within frame 13 and must stop exactly at its end
    // instead of running past it.
    RunFrames(13);
    EXPECT_TRUE(done);
    EXPECT_EQ(t.position(), Vector3(5, 0, 0));
    // 13 + 19 = 32 frames, the 0.5 s of the scale tween.
    RunFrames(19);
    EXPECT_EQ(t.localScale(), Vector3(1.2f, 1.2f, 1.2f));
}

TEST_F(TweensTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Transform& paused = Make("Paused").transform();
    Transform& menu = Make("Menu").transform();
    world().time().scale = 0.0f;
    tween::LocalMoveX(paused, 1.0f, 0.25f);
    tween::LocalMoveX(menu, 1.0f, 0.25f).SetUpdate(true);
    // 0.25 s is 16 frames; one more is run to spare.
    RunFrames(17);
    EXPECT_EQ(menu.localPosition().x, 1.0f);
    EXPECT_EQ(paused.localPosition().x, 0.0f);
}

TEST_F(TweensTest, DestroyedTargetEndsQuietly) {
    SceneObject& o = Make("Doomed");
    int calls = 0;
    SceneObject& owner = Make("Owner");
    Tween t = tween::LocalMoveX(o.transform(), 10.0f, 1.0f)
                  .OnComplete(Bind<void()>(&owner, [&calls] { ++calls; }))
                  .OnKill(Bind<void()>(&owner, [&calls] { ++calls; }));
    // Taken while the object is alive and used later just as a lookup key, not dereferenced.
    const void* key = &o.transform();
    RunFrames(4);
    Destroy(o);
    RunFrame();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(tween::IsTweening(key));
    RunFrame();
    // Neither the completion nor the kill callback ran, although their owner is still alive.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tween::Manager().ActiveCount(), 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Exception), 0);
}

TEST_F(TweensTest, CallbackOfADeadOwnerIsSkipped) {
    Transform& t = Make("Star").transform();
    SceneObject& owner = Make("Hud");
    int calls = 0;
    tween::Scale(t, 1.2f, 0.5f).OnComplete(Bind<void()>(&owner, [&calls] { ++calls; }));
    Destroy(owner);
    RunFrames(40);
    // The callback is dropped with its owner, while the tween itself lives on its target and still
    // reaches the end.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(t.localScale(), Vector3(1.2f, 1.2f, 1.2f));
}

TEST_F(TweensTest, KillByTargetAndIdWithOrWithoutCompleting) {
    Transform& a = Make("A").transform();
    Transform& b = Make("B").transform();
    tween::LocalMoveX(a, 4.0f, 1.0f).SetEase(Ease::Linear);
    // The object's instance id doubles as the tween id, which lets the kill below find the tween
    // without the transform.
    tween::LocalMoveX(b, 4.0f, 1.0f).SetEase(Ease::Linear).SetId(b.sceneObject().instanceId());
    RunFrames(16);
    EXPECT_EQ(tween::Kill(&a), 1);
    EXPECT_EQ(tween::Kill(b.sceneObject().instanceId(), true), 1);
    RunFrames(16);
    // Stopped after 16 of 64 frames: 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(a.localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(b.localPosition().x, 4.0f);
}

TEST_F(TweensTest, EndlessYoyoSwingsUntilKilled) {
    Transform& arrow = Make("Arrow").transform();
    arrow.SetLocalPosition({0, 1, 0});
    tween::LocalMoveY(arrow, 0.8f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    RunFrames(32);
    EXPECT_FLOAT_EQ(arrow.localPosition().y, 0.8f);
    RunFrames(32);
    EXPECT_FLOAT_EQ(arrow.localPosition().y, 1.0f);
    RunFrames(16);
    // Half of a third pass: midway between 1.0 and 0.8.
    EXPECT_FLOAT_EQ(arrow.localPosition().y, 0.9f);
    EXPECT_TRUE(tween::IsTweening(&arrow));
    tween::Kill(&arrow);
    RunFrames(8);
    EXPECT_FLOAT_EQ(arrow.localPosition().y, 0.9f);
}

TEST_F(TweensTest, FloatTweenThroughGetterAndSetterOfAnOwner) {
    SceneObject& bar = Make("Bar");
    float fill = 0.25f;
    tween::To<float>(
        bar, [&fill] { return fill; }, [&fill](const float& v) { fill = v; }, 0.75f, 0.15f);
    // 0.15 s is 9.6 frames, so 4 frames fall in the middle and 10 are past the end.
    RunFrames(4);
    EXPECT_GT(fill, 0.25f);
    EXPECT_LT(fill, 0.75f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(fill, 0.75f);

    int seconds = 5;
    // The start value is given here, so this form needs no getter.
    tween::FromTo<int>(bar, 5, 0, 5.0f, [&seconds](const int& v) { seconds = v; }).SetEase(Ease::Linear);
    RunFrames(64);
    EXPECT_EQ(seconds, 4);
}

TEST_F(TweensTest, SequenceOfScaleUpAndBack) {
    Transform& t = Make("Text").transform();
    // A sequence made this way is already with the manager, so the test does not add it.
    Sequence s = tween::NewSequence();
    s.Append(tween::Scale(t, 1.1f, 0.125f).SetEase(Ease::InCubic));
    // This part starts from the scale it finds when its turn comes, 1.1, not from the 1.0 at the
    // time of the call; otherwise it would have nothing to do.
    s.Append(tween::Scale(t, 1.0f, 0.25f).SetEase(Ease::OutCubic));
    EXPECT_EQ(tween::Manager().ActiveCount(), 1);
    RunFrames(8);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.1f);
    RunFrames(16);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine

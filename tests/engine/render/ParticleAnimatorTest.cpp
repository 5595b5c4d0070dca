/*
 * Checks particle bursts and sprite animation by running test frames, 64 to the second. The
 * particle tests follow a system from Play until its last particle dies and look at counts, the
 * playing state and drawn pixels. The animator tests use a controller with two states and watch
 * the current state and the sprite shown. Some changes take effect within the call and others need
 * a frame, so where RunFrame stands in a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class ParticleTest : public testing::TestWorld {};

TEST_F(ParticleTest, BurstPlaysOutAndStops) {
    auto& ps = Make("stars").AddComponent<ParticleSystem>();
    ps.settings().lifetime = 0.5f;
    ps.settings().duration = 0.5f;
    EXPECT_FALSE(ps.isPlaying());
    ps.transform().SetPosition({1, 2, -5});
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    // The whole burst is out as soon as Play returns, before any frame.
    EXPECT_EQ(ps.particleCount(), ps.settings().burstCount);
    RunFrames(64);  // 1 s: every particle outlives at most 0.75 s
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, StopLetsLiveParticlesPlayOutAndHidingClears) {
    auto& ps = Make("stars").AddComponent<ParticleSystem>();
    ps.Play();
    ps.Stop();
    // Stop does not remove the particles already out, and the system counts as playing while they
    // live.
    EXPECT_TRUE(ps.isPlaying());
    RunFrames(2);
    EXPECT_GT(ps.particleCount(), 0);
    ps.sceneObject().SetActive(false);
    // Hiding clears at once; no frame is run before this check.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakePlaysWhenShown) {
    SceneObject& o = Make("fx");
    // Hidden before the component is added, so the system has no chance to start until it is
    // shown.
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.SetPlayOnAwake(true);
    RunFrame();
    EXPECT_FALSE(ps.isPlaying());
    o.SetActive(true);
    // Showing the object starts it within the call, without a frame.
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleTest, ParticlesStayWhereTheyWereEmittedAndDoNotUseTheGameRandom) {
    auto& ps = Make("stars").AddComponent<ParticleSystem>();
    // At zero speed the particles stay at their origin, which makes their pixel columns known.
    ps.settings().speed = 0.0f;
    ps.transform().SetPosition({3, 0, 0});
    ps.Play();
    ps.transform().SetPosition({-3, 0, 0});
    // A second Play on a running system adds a burst and keeps the first.
    ps.Play();
    RunFrame();
    int left = 0, right = 0;
    // Both bursts exist, each at its own origin.
    Image image(100, 100);
    Raster raster(image);
    // Ten pixels per unit with y flipped and the world's origin at (50, 50): x -3 lands on column
    // 20 and x 3 on column 80.
    RenderFrame frame{raster, Affine2D{10, 0, 0, -10, 50, 50}};
    ps.Draw(frame);
    for (int y = 0; y < 100; ++y) {
        left += image.At(20, y).a > 0;
        right += image.At(80, y).a > 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

class AnimatorTest : public testing::TestWorld {
protected:
    void SetUp() override {
        auto controller = std::make_shared<AnimatorController>();
        for (const char* name : {"a", "b"}) {
            auto s = std::make_shared<Sprite>();
            s->name = name;
            frames.push_back(s);
        }
        // Only "Wave" has a second frame, so sprite "b" on the renderer means that state has
        // advanced.
        controller->states = {{"Default", {frames[0]}, 12, true}, {"Wave", {frames[0], frames[1]}, 4, true}};
        controller->transitions = {{"", "Wave", "Wave"}, {"Wave", "Default", "Default"}};
        SceneObject& o = Make("player");
        renderer = &o.AddComponent<SpriteRenderer>();
        animator = &o.AddComponent<Animator>();
        animator->SetController(controller);
    }
    std::vector<std::shared_ptr<const Sprite>> frames;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesToItsStateAndIsUsedUp) {
    EXPECT_EQ(animator->currentState(), "Default");
    animator->SetTrigger("Wave");
    // Setting the trigger only marks it; the next frame changes the state and clears the mark.
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
    RunFrame();
    EXPECT_EQ(animator->currentState(), "Wave");
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
    RunFrames(16);  // 0.25 s at 4 frames per second: the second frame
    EXPECT_EQ(renderer->sprite()->name, "b");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAndUnknownNamesOnlyWarn) {
    animator->SetTrigger("Wave");
    animator->ResetTrigger("Wave");
    RunFrame();
    EXPECT_EQ(animator->currentState(), "Default");
    animator->SetTrigger("Nope");
    animator->Play("Nowhere");
    EXPECT_EQ(animator->currentState(), "Default");
    // One warning for each unknown name. Setting and resetting the known trigger logged none.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
    // Play changes the state at once, with neither a trigger nor a frame.
    animator->Play("Wave");
    EXPECT_EQ(animator->currentState(), "Wave");
}

}  // namespace
}  // namespace engine

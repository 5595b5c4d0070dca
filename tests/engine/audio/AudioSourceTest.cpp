/*
 * Plays a half-second clip on one source and steps the world 1/64 s a frame to see when isPlaying
 * turns false. The fixture builds the source and its clip anew for each test, and the clip carries
 * no sample generator, so only its length decides the timing. Pause, looping, volume limits and
 * one-shots are checked from the same start.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::TestWorld {
protected:
    void SetUp() override {
        source = &Make("click").AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>(AudioClip{"Magic_7", 0.5f}));
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotStopsPlayingAtTheClipsEnd) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    RunFrames(31);
    EXPECT_TRUE(source->isPlaying());
    RunFrame();  // 32/64 s = the clip's length
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndPlayRestarts) {
    source->SetLoop(true);
    source->Play();
    // 100 frames are about 1.56 s, past three ends of the clip, so a loop that stopped at any of
    // them would show.
    RunFrames(100);
    EXPECT_TRUE(source->isPlaying());
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, RunsInUnscaledTimeButHoldsUnderTheGlobalPause) {
    world().time().scale = 0.0f;
    source->Play();
    RunFrames(32);
    EXPECT_FALSE(source->isPlaying());  // time scale 0 does not stop audio
    source->Play();
    SetAudioPaused(true);
    EXPECT_TRUE(AudioPaused());
    // A full second, twice the clip's length, passes while paused; the 32 frames after the resume
    // then have to play the whole clip.
    RunFrames(64);
    EXPECT_TRUE(source->isPlaying());
    SetAudioPaused(false);
    RunFrames(32);
    EXPECT_FALSE(source->isPlaying());
}

struct VolumeCase {
    float in, out;
};

class VolumeTest : public AudioSourceTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeTest, IsClampedToZeroOne) {
    source->SetVolume(GetParam().in);
    EXPECT_EQ(source->volume(), GetParam().out);
}

// NaN compares false with both bounds, so a plain clamp would hand it back unchanged; it has to
// come out as 0.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest,
                         ::testing::Values(VolumeCase{0.4f, 0.4f}, VolumeCase{-1, 0}, VolumeCase{3, 1},
                                           VolumeCase{NAN, 0}));

TEST_F(AudioSourceTest, NoClipOrHiddenObjectPlaysNothing) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // With a clip in place again, only the inactive object can keep the source from playing.
    source->SetClip(std::make_shared<AudioClip>(AudioClip{"x", 1}));
    source->Play();
    source->sceneObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClip) {
    source->PlayOneShot(std::make_shared<AudioClip>(AudioClip{"pop", 0.25f}));
    EXPECT_TRUE(source->isPlaying());
    RunFrames(16);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine

// The mix that reaches the speakers: what plays is heard at its volume, what is stopped, paused or
// muted is silent, and starts, loops and volume changes never jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

constexpr float kLevel = 0.5f;

// A steady level: the mix then shows gain directly.
ClipSamples Steady(int rate, float length) {
    return ClipSamples(static_cast<std::size_t>(std::lround(length * rate)), kLevel);
}

// Whole periods of a sine, so that a loop of it is seamless.
ClipSamples Sine(int rate, float length) {
    ClipSamples s(static_cast<std::size_t>(std::lround(length * rate)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = kLevel * static_cast<float>(std::sin(2.0 * std::numbers::pi * 10.0 * i / s.size()));
    return s;
}

float Peak(const std::vector<float>& mix) {
    float peak = 0.0f;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    return peak;
}

class AudioMixTest : public testing::TestWorld {
protected:
    AudioSource& MakeSource(ClipGenerator make, float length, bool loop) {
        auto& s = Make("channel").AddComponent<AudioSource>();
        s.SetClip(std::make_shared<AudioClip>("clip", length, std::move(make)));
        s.SetLoop(loop);
        return s;
    }
    const std::vector<float>& mix() { return world().Service<AudioSystem>().lastMix(); }
    // Frames until every ramp has settled.
    void Settle() { RunFrames(2); }
};

TEST_F(AudioMixTest, APlayingSourceIsHeardAtItsVolume) {
    AudioSource& s = MakeSource(Steady, 2.0f, true);
    s.Play();
    Settle();
    ASSERT_FALSE(mix().empty());
    EXPECT_NEAR(mix().back(), kLevel * AudioMixer::kMasterGain, 1e-6f);
    s.SetVolume(0.25f);
    Settle();
    EXPECT_NEAR(mix().back(), 0.25f * kLevel * AudioMixer::kMasterGain, 1e-6f);
}

TEST_F(AudioMixTest, FramesMixTheirShareOfSamples) {
    MakeSource(Steady, 2.0f, true).Play();
    std::size_t total = 0;
    for (int i = 0; i < 64; ++i) {
        RunFrame();
        total += mix().size();
    }
    EXPECT_EQ(total, static_cast<std::size_t>(kAudioSampleRate));  // one second at 1/64 s a frame
}

struct SilenceCase {
    const char* name;
    void (*silence)(AudioSource&);
};

class AudioSilenceTest : public AudioMixTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(AudioSilenceTest, IsSilentOnceTheRampHasRun) {
    AudioSource& s = MakeSource(Steady, 2.0f, true);
    s.Play();
    Settle();
    ASSERT_GT(Peak(mix()), 0.1f);
    GetParam().silence(s);
    Settle();
    EXPECT_EQ(Peak(mix()), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AudioSilenceTest,
    ::testing::Values(SilenceCase{"Stop", [](AudioSource& s) { s.Stop(); }},
                      SilenceCase{"Pause", [](AudioSource& s) { s.Pause(); }},
                      SilenceCase{"Mute", [](AudioSource& s) { s.SetMute(true); }},
                      SilenceCase{"VolumeZero", [](AudioSource& s) { s.SetVolume(0.0f); }},
                      SilenceCase{"GlobalPause", [](AudioSource&) { SetAudioPaused(true); }},
                      SilenceCase{"ApplicationPause", [](AudioSource&) { World::current().SetPaused(true); }},
                      SilenceCase{"Inactive", [](AudioSource& s) { s.sceneObject().SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioMixTest, TheGlobalPauseHoldsThePlaceAndResumesThere) {
    AudioSource& s = MakeSource(Steady, 0.5f, false);
    s.Play();
    RunFrames(8);  // an eighth of a second in
    SetAudioPaused(true);
    RunFrames(64);
    EXPECT_EQ(Peak(mix()), 0.0f);
    SetAudioPaused(false);
    RunFrames(2);
    EXPECT_GT(Peak(mix()), 0.1f);  // still sounding: the paused second did not use the clip up
}

TEST_F(AudioMixTest, TheApplicationsPauseHoldsThePlaceAndLeavesTheGamesOwnPauseAlone) {
    AudioSource& s = MakeSource(Steady, 0.5f, false);
    s.Play();
    RunFrames(8);
    world().SetPaused(true);
    RunFrames(64);
    EXPECT_EQ(Peak(mix()), 0.0f);
    EXPECT_FALSE(AudioPaused()) << "the game reads back only its own pause";
    world().SetPaused(false);
    RunFrames(2);
    EXPECT_GT(Peak(mix()), 0.1f);
}

TEST_F(AudioMixTest, AOneShotEndsAtItsLength) {
    AudioSource& s = Make("click").AddComponent<AudioSource>();
    s.PlayOneShot(std::make_shared<AudioClip>("pop", 0.25f, Steady));
    RunFrame();
    EXPECT_GT(Peak(mix()), 0.1f);
    RunFrames(16);  // 0.25 s at 1/64 s a frame, with the first frame's share
    EXPECT_EQ(Peak(mix()), 0.0f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioMixTest, ALoopWrapsWithoutAJump) {
    MakeSource(Sine, 0.5f, true).Play();
    std::vector<float> heard;
    for (int i = 0; i < 96; ++i) {  // a second and a half: the loop wraps twice
        RunFrame();
        heard.insert(heard.end(), mix().begin(), mix().end());
    }
    // The largest step of the sine itself, once the start ramp has run.
    const float sineStep = kLevel * AudioMixer::kMasterGain * 2.0f * std::numbers::pi_v<float> * 10.0f /
                           (0.5f * kAudioSampleRate);
    for (std::size_t i = AudioMixer::kRampSamples + 1; i < heard.size(); ++i)
        ASSERT_LE(std::abs(heard[i] - heard[i - 1]), sineStep * 1.01f) << "at sample " << i;
}

TEST_F(AudioMixTest, VolumeChangesAndStartsAreRamped) {
    AudioSource& s = MakeSource(Steady, 2.0f, true);
    s.Play();
    std::vector<float> heard;
    auto listen = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrame();
            heard.insert(heard.end(), mix().begin(), mix().end());
        }
    };
    listen(4);
    s.SetVolume(0.0f);
    listen(4);
    s.SetVolume(1.0f);
    listen(4);
    const float maxStep = kLevel * AudioMixer::kMasterGain / AudioMixer::kRampSamples;
    for (std::size_t i = 1; i < heard.size(); ++i)
        ASSERT_LE(std::abs(heard[i] - heard[i - 1]), maxStep * 1.01f) << "at sample " << i;
}

TEST_F(AudioMixTest, SilentClipsAndRestartsMixCleanly) {
    AudioSource& silent = Make("silent").AddComponent<AudioSource>();
    silent.SetClip(std::make_shared<AudioClip>("none", 1.0f));
    silent.Play();
    RunFrame();
    EXPECT_EQ(Peak(mix()), 0.0f);
    EXPECT_TRUE(silent.isPlaying());  // its length still counts

    AudioSource& s = MakeSource(Steady, 1.0f, false);
    s.Play();
    RunFrames(2);
    s.Play();  // from the start again: the old play fades, the new one ramps in
    RunFrames(2);
    EXPECT_NEAR(mix().back(), kLevel * AudioMixer::kMasterGain, 1e-6f);
}

TEST(AudioClipTest, AGeneratorOfTheWrongSizeIsFittedToTheLength) {
    AudioClip clip("short", 0.5f, [](int, float) { return ClipSamples(10, 1.0f); });
    auto samples = clip.Samples();
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(samples->size(), static_cast<std::size_t>(kAudioSampleRate / 2));
    EXPECT_EQ(clip.Samples(), samples);  // made once
}

}  // namespace
}  // namespace engine

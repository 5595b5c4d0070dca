// The mixer's samples, bit for bit, across the points where a block is cut: loop wraps, gain and
// master ramps, a one-shot's end, starts and stops, in blocks of awkward sizes. Each digest is of the
// samples the per-sample mixer produced; a faster mix must give the very same floats.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

// Values that round differently in a different order: an inexact sine with a little noise.
std::shared_ptr<const ClipSamples> Clip(std::size_t length, float level = 0.6f) {
    // Same length and level give the same clip on each call, since the noise restarts from one
    // fixed seed; the digests below depend on that.
    auto s = std::make_shared<ClipSamples>(length);
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < length; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so the noise sequence is well defined and repeats
        // exactly.
        noise = noise * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly, and 16777216 is 2^24, so jitter
        // lies in [-0.5, 0.5) and moves a sample by at most 0.005.
        const float jitter = static_cast<float>(noise >> 8) / 16777216.0f - 0.5f;
        (*s)[i] = level * std::sin(0.0731f * static_cast<float>(i)) + 0.01f * jitter;
    }
    return s;
}

// Drives one mixer through a script and folds every sample's bits into a digest.
class Script {
public:
    // Appends without looking for the id, so a script must use a fresh one: Voice() would find
    // just the first of two equal ids. A one-shot that has played out stays in state_ until Stop
    // and is submitted again with each later change.
    Script& Play(std::uint64_t id, std::shared_ptr<const ClipSamples> clip, float volume, bool loop,
                 float startSeconds = 0.0f) {
        state_.voices.push_back({id, std::move(clip), startSeconds, volume, loop});
        return Submit();
    }
    Script& Volume(std::uint64_t id, float volume) {
        Voice(id).volume = volume;
        return Submit();
    }
    Script& Loop(std::uint64_t id, bool loop) {
        Voice(id).loop = loop;
        return Submit();
    }
    Script& Stop(std::uint64_t id) {
        // A stop is told by absence: the mixer gets a state in which the id is missing. An unknown
        // id removes nothing, and the unchanged state is still submitted.
        std::erase_if(state_.voices, [id](const MixVoice& v) { return v.id == id; });
        return Submit();
    }
    Script& Pause(bool paused) {
        state_.paused = paused;
        return Submit();
    }
    // Renders `total` samples in blocks cycling through awkward sizes.
    Script& Render(std::size_t total) {
        // The digests are tied to these sizes and their order, since they decide where the blocks
        // are cut; a change here calls for new digests.
        static constexpr std::size_t kBlocks[] = {512, 1, 127, 128, 129, 333, 64, 7, 1000};
        while (total > 0) {
            // next_ carries on from one Render call to the next, and a shortened block uses up its
            // entry too. On a new script Render(640) gives 512, 1 and 127, so a 640-sample clip
            // ends exactly on a block edge; Render(900) then gives 128, 129, 333, 64, 7 and 239.
            const std::size_t n = std::min(total, kBlocks[next_++ % std::size(kBlocks)]);
            std::vector<float> out(n);
            mixer_.Render(out.data(), n);
            // The bit pattern is folded in, not the value, so even 0.0 and -0.0 differ.
            // Multiplying after each xor makes the order of the samples count as well.
            for (float v : out) digest_ = (digest_ ^ std::bit_cast<std::uint32_t>(v)) * 1099511628211ull;
            samples_ += n;
            total -= n;
        }
        return *this;
    }
    std::uint64_t digest() const { return digest_; }
    std::size_t samples() const { return samples_; }

private:
    // The id must be in state_: the search result is dereferenced unchecked, so Volume and Loop
    // may not follow a Stop of the same id.
    MixVoice& Voice(std::uint64_t id) {
        return *std::find_if(state_.voices.begin(), state_.voices.end(),
                             [id](const MixVoice& v) { return v.id == id; });
    }
    // Hands over the whole state rather than the change, so every edit above ends here; without it
    // the next Render would still work from the state submitted before.
    Script& Submit() {
        mixer_.Submit(state_);
        return *this;
    }

    AudioMixer mixer_;
    MixState state_;
    // Counts blocks, not samples; its remainder picks the next entry of kBlocks.
    std::size_t next_ = 0;
    std::size_t samples_ = 0;
    // Must not be zero: from zero, leading 0.0 samples would leave the digest at zero, and silence
    // of a different length would go unnoticed.
    std::uint64_t digest_ = 14695981039346656037ull;
};

struct SamplesCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing; all they act on
    // is the Script they are given.
    void (*play)(Script&);
    std::uint64_t digest;
};

class MixerSamplesTest : public ::testing::TestWithParam<SamplesCase> {};

TEST_P(MixerSamplesTest, AreTheSameFloatsAsThePerSampleMix) {
    Script script;
    GetParam().play(script);
    // A script that renders nothing would just return the digest's start value, which says nothing
    // about the mixer.
    ASSERT_GT(script.samples(), 0u);
    // A mismatch also prints the digest in hex, the form the table uses.
    EXPECT_EQ(script.digest(), GetParam().digest) << std::hex << script.digest();
}

// The length of one sample in seconds, despite the name: n * kSecond is a start n samples into the
// clip.
constexpr float kSecond = 1.0f / kAudioSampleRate;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, MixerSamplesTest,
    ::testing::Values(
        SamplesCase{"LoopWrapsInsideBlocks", [](Script& s) { s.Play(1, Clip(300), 1.0f, true).Render(6000); },
                    0x1ccd1e69f57b5800ull},
        SamplesCase{"RampSpansSeveralWraps", [](Script& s) { s.Play(1, Clip(50), 0.37f, true).Render(2000); },
                    0xe8915f05b8a53a59ull},
        SamplesCase{"OneShotEndsMidBlock", [](Script& s) { s.Play(1, Clip(700), 0.9f, false).Render(3000); },
                    0x6016a88eae0a954eull},
        SamplesCase{"OneShotEndsOnABlockEdge",
                    [](Script& s) { s.Play(1, Clip(640), 1.0f, false).Render(640).Render(900); },
                    0x916c1c0ba5d6ace3ull},
        SamplesCase{"OneShotEndsInsideItsRamp",
                    [](Script& s) { s.Play(1, Clip(90), 0.8f, false).Render(500); }, 0x9f06e39a2d5331c9ull},
        SamplesCase{"VolumeChangesAcrossBlocks",
                    [](Script& s) {
                        // The volume moves on after just 60 samples, cut into blocks of 1 and 59,
                        // so the second change comes soon after the first.
                        s.Play(1, Clip(5000), 0.2f, true).Render(100).Volume(1, 0.93f).Render(60);
                        s.Volume(1, 0.41f).Render(400).Volume(1, 0.0f).Render(300).Volume(1, 0.66f).Render(
                            2000);
                    },
                    0x8a09d42a785eff6dull},
        SamplesCase{"StopFadesAcrossAWrap",
                    [](Script& s) { s.Play(1, Clip(200), 0.7f, true).Render(1190).Stop(1).Render(600); },
                    0xfd1eecc5b01d25edull},
        SamplesCase{"StopDuringTheStartRamp",
                    [](Script& s) { s.Play(1, Clip(4000), 1.0f, true).Render(40).Stop(1).Render(300); },
                    0x4bec252bf8483fa5ull},
        SamplesCase{"StopAtZeroVolume",
                    [](Script& s) {
                        // The volume has been zero for 500 samples when the stop arrives, unlike
                        // the other stops, which hit a voice with volume.
                        s.Play(1, Clip(4000), 0.5f, true).Render(500).Volume(1, 0.0f).Render(500).Stop(1);
                        s.Render(200);
                    },
                    0x13fc923a58678725ull},
        SamplesCase{"StartsPartWay",
                    [](Script& s) {
                        // Starts 100 samples before the end of an 8000-sample one-shot, so the
                        // clip runs out within the 400 rendered here.
                        s.Play(1, Clip(8000), 0.75f, false, 7900 * kSecond).Render(400);
                        // The start lies past the clip's end, two and a half lengths in; for a
                        // looping voice that is halfway through a pass.
                        s.Play(2, Clip(1000), 0.5f, true, 2.5f * 1000 * kSecond).Render(3000);
                    },
                    0xe295b74c776ad589ull},
        SamplesCase{
            "LoopTurnedOffWhilePlaying",
            [](Script& s) { s.Play(1, Clip(333), 0.6f, true).Render(1000).Loop(1, false).Render(1000); },
            0xf2cb2d4caccfab93ull},
        SamplesCase{"GlobalPauseRampsTheMaster",
                    [](Script& s) {
                        // The pause flips after only 50 and then 20 samples, so the master has to
                        // turn round quickly; the later 700 and 1500 leave it long stretches.
                        s.Play(1, Clip(3000), 0.8f, true).Render(1000).Pause(true).Render(50).Pause(false);
                        s.Render(20).Pause(true).Render(700).Pause(false).Render(1500);
                    },
                    0x7f173bd1ba73430full},
        SamplesCase{"LoudVoicesAreClamped",
                    [](Script& s) {
                        // Lengths 937, 974, 1011 and 1048 make the loops wrap at different
                        // samples. The clips start in phase at level 0.9, so their sum peaks near
                        // 3.6.
                        for (std::uint64_t id = 1; id <= 4; ++id)
                            s.Play(id, Clip(900 + 37 * id, 0.9f), 1.0f, true);
                        s.Render(5000);
                    },
                    0x175d2c9de9208906ull},
        SamplesCase{"EightVoicesComeAndGo",
                    [](Script& s) {
                        // Voices 3 and 6 are one-shots of 613 and 1213 samples. Voice 3 starts
                        // after 194 samples and ends at 807, inside the Render(150) that begins at
                        // 776; voice 6 starts at 485 and ends at 1698, inside the Render(900).
                        for (std::uint64_t id = 1; id <= 8; ++id)
                            s.Play(id, Clip(200 * id + 13, 0.2f), 0.1f * static_cast<float>(id), id % 3 != 0)
                                .Render(97);
                        // Stops 7 and 8 are two submissions with no block between them, so the
                        // mixer meets both at its next Render.
                        s.Stop(2).Render(150).Volume(5, 0.05f).Render(900).Stop(7).Stop(8).Render(2000);
                    },
                    0x7ffc75bf38be28b8ull}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

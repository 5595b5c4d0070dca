#pragma once
// An audio clip asset: a name, a length in seconds (what the game's timing reads) and mono samples at
// kAudioSampleRate, made on first use by the clip's generator (authored clips are generated sounds).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 22050;

using ClipSamples = std::vector<float>;
// Fills `length` seconds of samples at `sampleRate`.
using ClipGenerator = std::function<ClipSamples(int sampleRate, float length)>;

struct AudioClip {
    AudioClip() = default;
    AudioClip(std::string clipName, float clipLength, ClipGenerator make = {})
        : name(std::move(clipName)), length(clipLength), generator(std::move(make)) {}

    std::string name;
    float length = 1.0f;
    // None: the clip is silent (its length still counts).
    ClipGenerator generator;

    // The samples, made once; null for a silent clip. Main thread only.
    std::shared_ptr<const ClipSamples> Samples() const;

private:
    mutable std::shared_ptr<const ClipSamples> samples_;
    mutable bool made_ = false;
};

}  // namespace engine

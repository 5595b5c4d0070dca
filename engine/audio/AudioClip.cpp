#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const ClipSamples> AudioClip::Samples() const {
    if (made_)
        return samples_;
    made_ = true;
    if (!generator || !(length > 0.0f))
        return samples_;
    ClipSamples samples = generator(kAudioSampleRate, length);
    // A generator that returns the wrong count would stretch or cut the clip against its length.
    const auto expected = static_cast<std::size_t>(std::lround(length * kAudioSampleRate));
    if (samples.size() != expected) {
        Log::Warning("audio clip \"" + name + "\": generator made " + std::to_string(samples.size()) +
                     " samples for " + std::to_string(expected) + "; resized");
        samples.resize(expected, 0.0f);
    }
    samples_ = std::make_shared<const ClipSamples>(std::move(samples));
    return samples_;
}

}  // namespace engine

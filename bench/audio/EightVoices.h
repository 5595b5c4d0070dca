#pragma once
// The eight voices both mix benchmarks play: two long music loops and six short tool loops.

#include <cmath>
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace bench_audio {

inline std::shared_ptr<const engine::ClipSamples> Tone(float seconds, float hz) {
    auto s =
        std::make_shared<engine::ClipSamples>(static_cast<std::size_t>(seconds * engine::kAudioSampleRate));
    for (std::size_t i = 0; i < s->size(); ++i)
        (*s)[i] = 0.2f * std::sin(6.2831853f * hz * static_cast<float>(i) / engine::kAudioSampleRate);
    return s;
}

inline engine::MixState EightVoices() {
    engine::MixState state;
    for (std::uint64_t i = 0; i < 8; ++i)
        state.voices.push_back({i + 1, Tone(i < 2 ? 8.0f : 0.7f, 220.0f * static_cast<float>(i + 1)), 0.0f,
                                0.5f + 0.05f * static_cast<float>(i), true});
    return state;
}

}  // namespace bench_audio

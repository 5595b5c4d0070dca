// The mixer's cost: eight voices (music, tool loops and one-shots) mixed a device buffer at a time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

std::shared_ptr<const engine::ClipSamples> Tone(float seconds, float hz) {
    auto s =
        std::make_shared<engine::ClipSamples>(static_cast<std::size_t>(seconds * engine::kAudioSampleRate));
    for (std::size_t i = 0; i < s->size(); ++i)
        (*s)[i] = 0.2f * std::sin(6.2831853f * hz * static_cast<float>(i) / engine::kAudioSampleRate);
    return s;
}

void BM_MixEightVoices(benchmark::State& state) {
    const auto block = static_cast<std::size_t>(state.range(0));
    engine::AudioMixer mixer;
    engine::MixState voices;
    for (std::uint64_t i = 0; i < 8; ++i)
        voices.voices.push_back({i + 1, Tone(i < 2 ? 8.0f : 0.7f, 220.0f * static_cast<float>(i + 1)), 0.0f,
                                 0.5f + 0.05f * static_cast<float>(i), true});
    std::vector<float> out(block);
    int frame = 0;
    for (auto _ : state) {
        // A frame's hand-over every few blocks, with a volume changing as a cross-fade does.
        if (++frame % 3 == 0) {
            voices.voices[0].volume = static_cast<float>(frame % 100) / 100.0f;
            mixer.Submit(voices);
        }
        mixer.Render(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block));
}
BENCHMARK(BM_MixEightVoices)->Arg(512)->Arg(2048);

}  // namespace

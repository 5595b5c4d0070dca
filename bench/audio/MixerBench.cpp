// The mixer's cost: eight voices (music, tool loops and one-shots) mixed a device buffer at a time.
#include <benchmark/benchmark.h>

#include <vector>

#include "EightVoices.h"

namespace {

void BM_MixEightVoices(benchmark::State& state) {
    const auto block = static_cast<std::size_t>(state.range(0));
    engine::AudioMixer mixer;
    engine::MixState voices = bench_audio::EightVoices();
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

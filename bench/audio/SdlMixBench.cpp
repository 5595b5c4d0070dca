// SDL2's own float mix of the same eight voices, side by side with BM_MixEightVoices: each voice
// added with SDL_MixAudioFormat at its volume (no ramps, no master pass), split at its loop's wrap.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EightVoices.h"

namespace {

void MixWithSdl(float* out, const float* src, std::size_t count, int volume) {
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out), reinterpret_cast<const Uint8*>(src), AUDIO_F32SYS,
                       static_cast<Uint32>(count * sizeof(float)), volume);
}

void BM_SdlMixEightVoices(benchmark::State& state) {
    const auto block = static_cast<std::size_t>(state.range(0));
    const engine::MixState voices = bench_audio::EightVoices();
    std::vector<std::size_t> positions(voices.voices.size(), 0);
    std::vector<float> out(block);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (std::size_t v = 0; v < voices.voices.size(); ++v) {
            const engine::ClipSamples& s = *voices.voices[v].samples;
            const int volume = static_cast<int>(std::lround(voices.voices[v].volume * SDL_MIX_MAXVOLUME));
            for (std::size_t done = 0; done < block;) {
                const std::size_t run = std::min(block - done, s.size() - positions[v]);
                MixWithSdl(out.data() + done, s.data() + positions[v], run, volume);
                done += run;
                positions[v] = (positions[v] + run) % s.size();
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block));
}
BENCHMARK(BM_SdlMixEightVoices)->Arg(512)->Arg(2048);

}  // namespace

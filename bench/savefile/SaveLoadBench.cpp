// Save and load of a played GameData with 200 wheel items (budget: 1 ms each).
#include <benchmark/benchmark.h>

#include "PlayedGame.h"
#include "data/GameData.h"
#include "engine/nrbf/Schema.h"

namespace {

void BM_SerializePlayedGameData(benchmark::State& state) {
    auto data = house_save::PlayedGameData(200);
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::nrbf::Serialize(data);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerializePlayedGameData)->Unit(benchmark::kMicrosecond);

void BM_DeserializePlayedGameData(benchmark::State& state) {
    auto bytes = engine::nrbf::Serialize(house_save::PlayedGameData(200));
    for (auto _ : state) {
        auto data = engine::nrbf::Deserialize<Base::GameData>(bytes);
        benchmark::DoNotOptimize(data.get());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DeserializePlayedGameData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

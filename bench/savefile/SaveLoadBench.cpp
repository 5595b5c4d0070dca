// Save and load of a played GameData (budget: 1 ms each): the stream alone, for the played
// fixture's values (extra wheels 0) and with 200 wheel items, and through the save-file store
// (atomic replace in the data folder, then read back).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "Base/FileData.h"
#include "PlayedGame.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nrbf/Schema.h"

namespace {

void BM_SerializePlayedGameData(benchmark::State& state) {
    // The argument is the number of extra wheel items. Building the data out here keeps it out of
    // the timing.
    auto data = house_save::PlayedGameData(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::nrbf::Serialize(data);
        // The buffer is created and freed within each pass, so its allocation is part of the
        // measured time.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerializePlayedGameData)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DeserializePlayedGameData(benchmark::State& state) {
    // Serialized once, ahead of the loop, so that only reading is timed.
    auto bytes = engine::nrbf::Serialize(house_save::PlayedGameData(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // The object is also destroyed at the end of each pass, and that cost is counted.
        auto data = engine::nrbf::Deserialize<Base::GameData>(bytes);
        benchmark::DoNotOptimize(data.get());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DeserializePlayedGameData)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// A World over a temporary data folder, quiet.
struct BenchWorld {
    BenchWorld() {
        // The process id keeps benchmark processes running at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("house-bench-" + std::to_string(::getpid()));
        engine::Log::SetStderr(false);
        engine::WorldConfig config;
        config.dataPath = folder;
        world = std::make_unique<engine::World>(config);
    }
    ~BenchWorld() {
        // Members are destroyed only after this body has run, so without the reset the folder
        // would be deleted while the world still existed.
        world.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
};

void BM_FileDataSave(benchmark::State& state) {
    // Not named again below: it is held so that the world and its folder last until the function
    // ends.
    BenchWorld w;
    auto data = house_save::PlayedGameData(200);
    for (auto _ : state) {
        // The name stays the same, so passes after the first replace an existing file.
        Base::FileData::Save("bench", data);
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(Base::FileData::PathOf("bench")));
}
BENCHMARK(BM_FileDataSave)->Unit(benchmark::kMicrosecond);

void BM_FileDataLoad(benchmark::State& state) {
    BenchWorld w;
    // Writes the file that every pass reads back; the name must match the one given to Load.
    Base::FileData::Save("bench", house_save::PlayedGameData(200));
    for (auto _ : state) {
        auto data = Base::FileData::Load<Base::GameData>("bench");
        benchmark::DoNotOptimize(data.get());
    }
}
BENCHMARK(BM_FileDataLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

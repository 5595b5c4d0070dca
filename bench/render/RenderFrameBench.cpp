// One 1080 x 1920 frame with 300 sprites, 50 UI elements and 20 lines of text (budget: 4 ms, one core).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "BenchScene.h"
#include "engine/core/World.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/raster/Png.h"

namespace {

// The bench scene in its own World, stepped once, and the screen-sized image it is drawn into.
struct BenchFrame {
    explicit BenchFrame(std::optional<bench::DrawClass> only = std::nullopt) : world(Config()) {
        bench::BuildBenchScene(world, only);
        world.Step();
    }
    static engine::WorldConfig Config() {
        engine::WorldConfig config;
        config.dataPath = std::filesystem::temp_directory_path() / "house-bench-render";
        return config;
    }
    void Draw(benchmark::State& state) {
        for (auto _ : state) {
            engine::RenderScreen(world, image);
            benchmark::DoNotOptimize(image.Words().data());
        }
    }

    engine::World world;
    engine::Image image{1080, 1920};
};

void BM_RenderFrame(benchmark::State& state) {
    BenchFrame frame;
    frame.Draw(state);
    state.counters["sprites"] = bench::kSprites;
    // The frame itself, to compare a rasterizer change's pixels before and after.
    if (const char* out = std::getenv("HOUSE_BENCH_FRAME_PNG"))
        engine::WritePng(frame.image, out);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame with only one class of its objects drawn; a class's own cost is its time less that of
// `none` (the clear alone).
void BM_RenderClass(benchmark::State& state) {
    const auto only = static_cast<bench::DrawClass>(state.range(0));
    BenchFrame frame(only);
    frame.Draw(state);
    state.SetLabel(bench::NameOf(only));
}
BENCHMARK(BM_RenderClass)
    ->DenseRange(0, static_cast<int>(bench::DrawClass::None))
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

// The frame as --screenshot writes it: PNG encoding of a busy 1080 x 1920 screen.
void BM_EncodePng(benchmark::State& state) {
    BenchFrame frame;
    engine::RenderScreen(frame.world, frame.image);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = engine::EncodePng(frame.image).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

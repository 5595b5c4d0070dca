// One 1080 x 1920 frame with 300 sprites, 50 UI elements and 20 lines of text (budget: 4 ms, one core).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "BenchScene.h"
#include "engine/core/World.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/raster/Png.h"

namespace {

void BM_RenderFrame(benchmark::State& state) {
    engine::WorldConfig config;
    config.dataPath = std::filesystem::temp_directory_path() / "house-bench-render";
    engine::World world(config);
    bench::BuildBenchScene(world);
    world.Step();
    engine::Image frame(1080, 1920);
    for (auto _ : state) {
        engine::RenderScreen(world, frame);
        benchmark::DoNotOptimize(frame.Words().data());
    }
    state.counters["sprites"] = bench::kSprites;
    // The frame itself, to compare a rasterizer change's pixels before and after.
    if (const char* out = std::getenv("HOUSE_BENCH_FRAME_PNG"))
        engine::WritePng(frame, out);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame with only one class of its objects drawn; a class's own cost is its time less that of
// `none` (the clear alone).
void BM_RenderClass(benchmark::State& state) {
    const auto only = static_cast<bench::DrawClass>(state.range(0));
    engine::WorldConfig config;
    config.dataPath = std::filesystem::temp_directory_path() / "house-bench-render";
    engine::World world(config);
    bench::BuildBenchScene(world, only);
    world.Step();
    engine::Image frame(1080, 1920);
    for (auto _ : state) {
        engine::RenderScreen(world, frame);
        benchmark::DoNotOptimize(frame.Words().data());
    }
    state.SetLabel(bench::NameOf(only));
}
BENCHMARK(BM_RenderClass)
    ->DenseRange(0, static_cast<int>(bench::DrawClass::None))
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

// The frame as --screenshot writes it: PNG encoding of a busy 1080 x 1920 screen.
void BM_EncodePng(benchmark::State& state) {
    engine::WorldConfig config;
    config.dataPath = std::filesystem::temp_directory_path() / "house-bench-render";
    engine::World world(config);
    bench::BuildBenchScene(world);
    world.Step();
    engine::Image frame(1080, 1920);
    engine::RenderScreen(world, frame);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = engine::EncodePng(frame).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

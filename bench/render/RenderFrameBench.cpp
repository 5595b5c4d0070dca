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

}  // namespace

BENCHMARK_MAIN();

// The window host on the benchmark scene under a private Xvfb (a 1920 x 1080 desktop, so the window
// opens scaled to fit it): whether paced frames hold the 60 fps target, and the frame work without pacing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "BenchScene.h"
#include "engine/core/World.h"
#include "engine/host/window/VirtualDisplay.h"
#include "engine/host/window/WindowHost.h"

namespace {

using Clock = std::chrono::steady_clock;

// One display for the whole program: SDL keeps its connection to the first one it used.
engine::VirtualDisplay* SharedDisplay(std::string* error) {
    static std::unique_ptr<engine::VirtualDisplay> display = engine::VirtualDisplay::Start(1920, 1080, error);
    return display.get();
}

struct Session {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WindowHost> host;
    std::string error;

    bool Open() {
        if (SharedDisplay(&error) == nullptr)
            return false;
        engine::WorldConfig config;
        config.dataPath = std::filesystem::temp_directory_path() / "house-bench-window";
        world = std::make_unique<engine::World>(config);
        host = engine::WindowHost::Open(*world, {.title = "bench"}, &error);
        if (!host)
            return false;
        bench::BuildBenchScene(*world);
        return true;
    }
};

// 300 frames paced to 60 per second, as the program's loop runs them, after a short warm-up.
void BM_WindowPaced60(benchmark::State& state) {
    Session s;
    if (!s.Open()) {
        state.SkipWithError(("no window under Xvfb: " + s.error).c_str());
        return;
    }
    const int frames = 300;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    // The first frames map the window, start the scene and fill the glyph cache: one-off work that says
    // nothing about holding the rate, timed apart.
    const int warmUp = 10;
    const auto warmStart = Clock::now();
    for (int i = 0; i < warmUp; ++i) s.host->RunFrame(1.0f / 60.0f);
    state.counters["warm_up_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - warmStart).count();
    for (auto _ : state) {
        std::vector<double> work;
        auto next = Clock::now();
        const auto start = next;
        for (int i = 0; i < frames; ++i) {
            auto t0 = Clock::now();
            s.host->RunFrame(1.0f / 60.0f);
            work.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            next += period;
            if (next > Clock::now()) {
                std::this_thread::sleep_until(next);
            } else {
                next = Clock::now();
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::sort(work.begin(), work.end());
        state.counters["fps"] = frames / seconds;
        state.counters["work_ms_median"] = work[work.size() / 2];
        state.counters["work_ms_p95"] = work[work.size() * 95 / 100];
        state.counters["work_ms_max"] = work.back();
        state.counters["window_w"] = s.host->lastFrame().Width();
        state.counters["window_h"] = s.host->lastFrame().Height();
    }
}
BENCHMARK(BM_WindowPaced60)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame's work (events, step, rasterising at the window's size, showing) without pacing.
void BM_WindowFrameWork(benchmark::State& state) {
    Session s;
    if (!s.Open()) {
        state.SkipWithError(("no window under Xvfb: " + s.error).c_str());
        return;
    }
    for (auto _ : state) s.host->RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_WindowFrameWork)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

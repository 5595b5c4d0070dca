// One frame of the house screen after the intro: the game alone (budget 0.05 ms) and with the screen
// rendered at 1080 x 1920 (budget 4 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/raster/Image.h"
#include "game/C_GameMananger.h"
#include "game/C_StartAndEndHause.h"
#include "scenes/RegisterAll.h"
#include "scenes/game/GameScene.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A World in a fresh data folder, showing the house ready for taps.
class HouseWorld {
public:
    HouseWorld() {
        dataPath_ = std::filesystem::temp_directory_path() / ("house-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataPath_);
        engine::WorldConfig config;
        config.dataPath = dataPath_;
        config.seed = 7;
        config.fixedDelta = kDt;
        world_ = std::make_unique<engine::World>(config);
        engine::Log::SetStderr(false);
        scenes::RegisterAll(*world_);
        world_->scenes().LoadScene(scenes::kGameSceneName);
        for (int i = 0; i < 2000 && !Ready(); ++i) world_->Step(kDt);
        // A few more seconds so the left menu and the first pulse have settled.
        for (int i = 0; i < 180; ++i) world_->Step(kDt);
    }
    ~HouseWorld() {
        world_.reset();
        std::filesystem::remove_all(dataPath_);
    }
    engine::World& world() { return *world_; }
    bool Ready() const {
        return C_StartAndEndHause::mc_this && C_StartAndEndHause::mc_this->doneLoad &&
               C_GameMananger::mc_this && C_GameMananger::mc_this->isDoneLoadLevel;
    }

private:
    std::filesystem::path dataPath_;
    std::unique_ptr<engine::World> world_;
};

void BM_HouseFrame(benchmark::State& state) {
    HouseWorld house;
    if (!house.Ready())
        state.SkipWithError("the house did not become ready");
    for (auto _ : state) house.world().Step(kDt);
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMicrosecond);

void BM_HouseFrameRendered(benchmark::State& state) {
    HouseWorld house;
    if (!house.Ready())
        state.SkipWithError("the house did not become ready");
    engine::Image image(1080, 1920);
    for (auto _ : state) {
        house.world().Step(kDt);
        engine::RenderScreen(house.world(), image);
        benchmark::DoNotOptimize(image.Row(0));
    }
}
BENCHMARK(BM_HouseFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

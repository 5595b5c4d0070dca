// Per-frame cost of the UI and the tweens: layout, draw lists and painting of a HUD-sized canvas, and
// stepping many tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/raster/Image.h"
#include "engine/render/raster/Raster.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace {

// The images alternate between two parents in BuildHud, so an even count keeps both halves at 25.
constexpr int kImages = 50;

// Each benchmark builds its World from this, so whatever goes under the data path lands in the
// temp folder.
engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.dataPath = std::filesystem::temp_directory_path() / "house-bench-ui";
    return config;
}
constexpr int kTexts = 20;

// 50 images (half in a vertical layout group) and 20 lines of rich text on one canvas.
void BuildHud() {
    using namespace engine;
    // No World is passed in, so a benchmark must construct its World before it calls BuildHud.
    SceneObject& canvasObject = CreateObject("Canvas");
    canvasObject.AddComponent<ui::Canvas>();
    SceneObject& column = canvasObject.CreateChild("Column");
    column.AddComponent<ui::Image>();
    ui::RectOf(column).SetSizeDelta({400, 1800});
    auto& group = column.AddComponent<ui::VerticalLayoutGroup>();
    group.spacing = 4;
    for (int i = 0; i < kImages; ++i) {
        SceneObject& o = (i % 2 == 0 ? column : canvasObject).CreateChild("Image" + std::to_string(i));
        auto& image = o.AddComponent<ui::Image>();
        // Red climbs from 0.2 to 0.69 over the 50 images, inside the 0..1 range. Alpha 0.9 leaves
        // them slightly see-through.
        image.SetColor({0.2f + 0.01f * static_cast<float>(i), 0.5f, 0.8f, 0.9f});
        ui::RectTransform& rt = ui::RectOf(o);
        // The multipliers scatter the images without random numbers, so the scene is the same in
        // each run. For i = 49, x is 833 - 450 = 383 and y is 1813 % 1700 - 850 = -737.
        rt.SetAnchoredPosition(
            {static_cast<float>(i * 17 % 900) - 450.0f, static_cast<float>(i * 37 % 1700) - 850.0f});
        rt.SetSizeDelta({120, 60});
    }
    for (int i = 0; i < kTexts; ++i) {
        SceneObject& o = canvasObject.CreateChild("Text" + std::to_string(i));
        auto& text = o.AddComponent<ui::Text>();
        text.SetText("Line " + std::to_string(i) + " <color=#C03020FF>stars</color> 1234");
        text.SetFontSize(40);
        ui::RectTransform& rt = ui::RectOf(o);
        // Lines start at y = 900 and go down to 900 - 1710 = -810. The 90 step against a height of
        // 60 leaves a gap of 30 between them.
        rt.SetAnchoredPosition({0, 900.0f - 90.0f * static_cast<float>(i)});
        rt.SetSizeDelta({900, 60});
    }
}

// The World and the HUD are built before the loop, so only BuildDrawLists is timed.
void BM_UiDrawListsAndLayout(benchmark::State& state) {
    engine::World world(Config());
    BuildHud();
    auto& events = engine::ui::EventSystem::Of(world);
    for (auto _ : state) {
        auto lists = events.BuildDrawLists({1080, 1920});
        benchmark::DoNotOptimize(lists);
    }
}
BENCHMARK(BM_UiDrawListsAndLayout)->Unit(benchmark::kMicrosecond);

// Draw lists are rebuilt inside the timed loop, so this figure includes that work as well as the
// painting. The image is not cleared between iterations, so each one paints over the last.
void BM_UiPaintFrame(benchmark::State& state) {
    engine::World world(Config());
    BuildHud();
    auto& events = engine::ui::EventSystem::Of(world);
    engine::Image image(1080, 1920);
    engine::Raster raster(image);
    for (auto _ : state) {
        for (const auto& list : events.BuildDrawLists({1080, 1920})) {
            engine::ui::PaintUi(raster, list);
        }
        // Makes the compiler treat the painted pixels as read, so their writes are not optimised
        // away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UiPaintFrame)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    engine::World world(Config());
    BuildHud();
    auto& events = engine::ui::EventSystem::Of(world);
    for (auto _ : state) {
        // The point is the centre of the 1080 by 1920 screen that the other UI benchmarks use.
        benchmark::DoNotOptimize(events.RaycastAll({540, 960}));
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

void BM_TweenStep(benchmark::State& state) {
    engine::World world(Config());
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::SceneObject& o = engine::CreateObject("T");
        // Endless loops and a huge duration keep the tweens from finishing, so each step has the
        // same n to advance.
        engine::tween::LocalMoveY(o.transform(), 1.0f, 1e6f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& manager = engine::tween::Manager();
    for (auto _ : state) {
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    }
    // Counting n items per iteration reports tweens per second, which can be compared between the
    // 100 and 1000 runs.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

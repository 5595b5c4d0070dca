// A ray query against 500 box colliders.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

void BM_RaycastAgainst500Boxes(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::WorldConfig config;
    config.dataPath = "/tmp/house-bench-ray";
    engine::World world(config);
    engine::SceneObject& room = engine::CreateObject("room");
    for (int i = 0; i < state.range(0); ++i) {
        // Boxes on a grid with a few levels of parents, as a task's props are laid out.
        engine::SceneObject& o = room.CreateChild("box");
        // 25 columns (x from -12 to 12), 20 rows for 500 boxes (y from -10 to 9) and depths 0 to
        // 6. Box 30 lands at x -7, y -9, z 2.
        o.transform().SetLocalPosition({static_cast<float>(i % 25) - 12.0f,
                                        static_cast<float>(i / 25) - 10.0f, static_cast<float>(i % 7)});
        // Turns about z in steps of 13 degrees, wrapped at 360: box 30 gets 390 % 360 = 30.
        o.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 13 % 360)});
        o.AddComponent<engine::BoxCollider>().size = {0.8f, 0.6f, 1.0f};
    }
    world.Step(1.0f / 60.0f);
    float x = 0.0f;
    int hits = 0;
    for (auto _ : state) {
        // Starts at z = -5, in front of the grid, and ends at z = 5.
        auto hit = engine::Raycast(engine::Vector3(x, 0.3f, -5.0f), engine::Vector3(0, 0, 1), 10.0f);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        // Sweeps the ray across the columns, from -10 up past 10 and round again, so that
        // successive queries meet different boxes.
        x = x > 10.0f ? -10.0f : x + 0.37f;
    }
    // Share of rays that hit, from 0 to 1; a change here means the timed work has changed too.
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAgainst500Boxes)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

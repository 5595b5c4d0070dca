// One frame of a World with 2,000 behaviours, each with an update hook and a running routine.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Gives each object two kinds of per-frame work: a virtual call and a coroutine resume.
class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;
    int steps = 0;
    // Advances 90 per second: a delta of 1/60 adds 1.5.
    void OnUpdate() override { angle += engine::time().delta * 90.0f; }
    // Has no end of its own. The `co_await` hands control back each time round; without it the
    // loop would hang the first frame.
    engine::Routine Tick() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
    void OnStart() override { StartRoutine("IETick", Tick()); }
};

void BM_FrameWith2000Behaviours(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::WorldConfig config;
    config.dataPath = "/tmp/house-bench-frame";
    config.seed = 1;
    engine::World world(config);
    for (int i = 0; i < state.range(0); ++i) engine::CreateObject("spinner").AddComponent<Spinner>();
    world.Step(1.0f / 60.0f);  // starts everything
    for (auto _ : state) world.Step(1.0f / 60.0f);
    // Counts behaviours, not frames: 10 iterations with 2000 objects are 20,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWith2000Behaviours)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

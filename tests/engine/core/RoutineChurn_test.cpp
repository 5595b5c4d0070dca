// Many routines starting children, stopping each other and losing their hosts at random: the sanitizers
// catch any frame touched after its object died or never freed.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

// Host for the churn test. Its handle list is shared by all hosts, so a routine can stop or wait
// for one that belongs to another object, which is where lifetimes tangle.
class Churner : public engine::Behaviour {
public:
    // Static, so it outlives the hosts and any single run; the test clears it before use. Handles
    // of routines that have already ended may still be in it.
    inline static std::vector<engine::RoutineHandle> handles;
    int steps = 0;

    engine::Routine Leaf(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++steps;
            engine::NextFrame next;
            co_await next;
        }
    }
    // Goes down to depth 0 before doing its own leaf, so Branch(2) counts three steps before the
    // first leaf starts. A throw in an inner branch comes out of the co_await here and skips the
    // rest of this level.
    engine::Routine Branch(int depth) {
        ++steps;
        if (depth > 0)
            co_await Branch(depth - 1);
        co_await Leaf(engine::random().Range(0, 3));
        if (engine::random().Range(0, 4) == 0)
            throw std::runtime_error("churn");
        if (!handles.empty()) {
            // The handle is copied out of the list because the co_await below can suspend while
            // the test adds or erases entries, which would leave a reference dangling.
            engine::RoutineHandle h =
                handles[static_cast<size_t>(engine::random().Range(0, static_cast<int>(handles.size())))];
            if (engine::random().Range(0, 2) == 0)
                engine::StopRoutine(h);
            else
                co_await h;
        }
    }
};

class RoutineChurn : public engine::testing::TestWorld {};

TEST_F(RoutineChurn, SurvivesRandomStopsDeathsAndExceptions) {
    Churner::handles.clear();
    std::vector<engine::Ref<Churner>> hosts;
    for (int frame = 0; frame < 200; ++frame) {
        engine::Random& r = engine::random();
        // Adding a host first also keeps the list non-empty for the random index picks below, even
        // after every earlier host was erased.
        if (hosts.size() < 40)
            hosts.emplace_back(&Make("c").AddComponent<Churner>());
        for (int k = 0; k < 5; ++k) {
            Churner* a = hosts[static_cast<size_t>(r.Range(0, static_cast<int>(hosts.size())))].get();
            Churner* b = hosts[static_cast<size_t>(r.Range(0, static_cast<int>(hosts.size())))].get();
            // An inactive host would refuse the routine and log an error, so it is skipped.
            if (!a || !b || !a->sceneObject().activeInHierarchy())
                continue;
            // b's member routine on a's host: it must end with either of them.
            Churner::handles.push_back(a->StartRoutine("IEBranch", b->Branch(r.Range(0, 3))));
        }
        // Values 0, 1 and 2 each trigger one disturbance; the other seven leave the frame alone.
        int pick = r.Range(0, 10);
        Churner* victim = hosts[static_cast<size_t>(r.Range(0, static_cast<int>(hosts.size())))].get();
        if (victim && pick == 0)
            engine::Destroy(victim->sceneObject());
        if (victim && pick == 1)
            victim->sceneObject().SetActive(!victim->sceneObject().activeSelf());
        if (victim && pick == 2)
            victim->StopRoutine("IEBranch");
        std::erase_if(hosts, [](const engine::Ref<Churner>& h) { return !h; });
        if (Churner::handles.size() > 100)
            Churner::handles.erase(Churner::handles.begin(), Churner::handles.begin() + 50);
        RunFrame();
    }
    for (auto& h : hosts)
        if (h)
            engine::Destroy(h->sceneObject());
    RunFrame();
    // No routine may outlive its host, and the log check shows that the throwing path was really
    // taken.
    EXPECT_EQ(world().routines().count(), 0u);
    EXPECT_GT(log.Count("churn"), 0);
}

}  // namespace
}  // namespace enginetest

/*
 * Pins down the order in which behaviours get their hooks: create and enable, then start before
 * the first update, then late update. Probes write each hook to a shared journal as "tag.hook",
 * and the tests compare it after single frames. Scene and template builds hold creation back until
 * the build is done, while a component added to a live object is created inside AddComponent. The
 * rest covers switching off and on, exceptions, pause, quit and teardown.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;
using Strings = std::vector<std::string>;

class Lifecycle : public TestWorld {
protected:
    // Tests share the journal, and the comparisons below expect it to start empty.
    Lifecycle() { Journal().clear(); }
};

TEST_F(Lifecycle, SceneObjectsAllCreateAndEnableBeforeAnyStart) {
    world().scenes().AddToBuildList("A", [](engine::Scene& s) {
        s.CreateObject("a").AddComponent<Probe>().tagName = "a";
        s.CreateObject("b").AddComponent<Probe>().tagName = "b";
    });
    world().scenes().LoadScene("A");
    RunFrame();
    // Each hook runs across all objects before the next one begins, so in its start a behaviour
    // can rely on every other object of the scene having been created.
    EXPECT_EQ(Journal(), (Strings{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start",
                                  "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(Lifecycle, FieldsSetInABuildAreSeenByCreate) {
    struct Reader : engine::Behaviour {
        int value = 0;
        int seen = -1;
        void OnCreate() override { seen = value; }
    };
    // The value is assigned after AddComponent has returned. Creation that ran inside AddComponent
    // would see 0 here, and one that never ran would leave -1.
    engine::Template t("T", [](engine::SceneObject& root) { root.AddComponent<Reader>().value = 7; });
    engine::SceneObject& made = engine::Instantiate(t);
    EXPECT_EQ(made.GetComponent<Reader>()->seen, 7);  // creation ran inside Instantiate
}

TEST_F(Lifecycle, InactiveObjectsCreateOnFirstActivation) {
    engine::SceneObject& o = Make("o");
    o.SetActive(false);
    // Added while its object is inactive, the probe gets no hook at all, not even create, until
    // the object is switched on.
    o.AddComponent<Probe>();
    RunFrame();
    EXPECT_TRUE(Journal().empty());
    o.SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"p.create", "p.enable"}));
    Journal().clear();
    // Switching off and on before the first frame repeats disable and enable but not create, and
    // start still waits for the frame.
    o.SetActive(false);
    o.SetActive(true);
    RunFrame();
    EXPECT_EQ(Journal(), (Strings{"p.disable", "p.enable", "p.start", "p.update", "p.late"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsCreateButNoUpdate) {
    auto& p = Make("o").AddComponent<Probe>();
    Journal().clear();
    // Disabled before any frame ran, it has not started yet; start is put off until the first
    // frame after it is enabled again, not lost.
    p.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(Journal(), (Strings{"p.disable"}));
    p.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(Journal(), (Strings{"p.disable", "p.enable", "p.start", "p.update", "p.late"}));
}

TEST_F(Lifecycle, HookExceptionIsLoggedAndEndsOnlyThatCall) {
    struct Thrower : engine::Behaviour {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    Make("t").AddComponent<Thrower>();
    // Made after the thrower, so its update comes later in the same frame; a "p.late" at the end
    // of the journal shows that the exception did not cut the frame short.
    auto& p = Make("p").AddComponent<Probe>();
    RunFrame();
    EXPECT_EQ(log.Count("boom", engine::LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains(std::string(engine::Log::kExceptionPrefix) + "boom"));
    EXPECT_EQ(Journal().back(), "p.late");
    (void)p;
}

TEST_F(Lifecycle, CreatedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Behaviour {
        bool done = false;
        void OnUpdate() override {
            if (done)
                return;
            // Without this flag every further frame would add another child and the journal of the
            // second frame would not match.
            done = true;
            engine::CreateObject("child").AddComponent<Probe>().tagName = "c";
        }
    };
    Make("s").AddComponent<Spawner>();
    RunFrame();
    // Added at run time, its creation hooks ran inside AddComponent, before its tag was set.
    EXPECT_EQ(Journal(), (Strings{"p.create", "p.enable"}));
    RunFrame();
    EXPECT_EQ(Journal(), (Strings{"p.create", "p.enable", "c.start", "c.update", "c.late"}));
}

TEST_F(Lifecycle, PauseAndQuitReachEveryActiveBehaviour) {
    struct Pauser : engine::Behaviour {
        std::vector<std::string> got;
        void OnPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
        void OnQuit() override { got.push_back("quit"); }
    };
    auto& a = Make("a").AddComponent<Pauser>();
    auto& b = Make("b").AddComponent<Pauser>();
    // Being disabled stops updates, but pause, resume and quit must still arrive, so that a
    // switched-off behaviour can save or release what it holds.
    b.SetEnabled(false);  // a disabled behaviour is still told
    world().SetPaused(true);
    world().SetPaused(false);
    world().Shutdown();
    EXPECT_EQ(a.got, (Strings{"pause", "resume", "quit"}));
    EXPECT_EQ(b.got, a.got);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(Lifecycle, TeardownCallbacksRunBeforeAndAfterEverythingGoes) {
    // Static because member functions of a local class cannot use the automatic variables of the
    // function around it. It keeps its contents between runs, hence the clear.
    static std::vector<std::string> order;
    order.clear();
    struct Goes : engine::Behaviour {
        void OnDestroy() override { order.push_back("object"); }
    };
    Make("o").AddComponent<Goes>();
    // Registered first yet expected last: the stage decides the order, and without one a callback
    // runs after the objects are gone.
    world().AddTeardownCallback([] { order.push_back("end"); });
    world().AddTeardownCallback([] { order.push_back("begin"); }, engine::World::TeardownStage::Begin);
    RestartWorld();
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "object", "end"}));
}

}  // namespace
}  // namespace enginetest

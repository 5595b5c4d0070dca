/*
 * Follows objects and components from the Destroy call to the moment references to them read null.
 * Destroy only marks its target; the hooks and the removal come with the next frame, and a Ref
 * stays readable until then. Probe hooks write to a shared journal as "tag.hook", so the tests
 * compare the exact order of calls.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;
using Strings = std::vector<std::string>;

// Keeps the first instance and destroys the object of any later one from within its own creation
// hook. The reference is static and so outlives a single test, which is why the test using it
// resets it first.
struct Single : Probe {
    inline static engine::Ref<Single> instance;
    void OnCreate() override {
        if (instance) {
            engine::Destroy(sceneObject());
            return;
        }
        instance = this;
    }
};

class Destroying : public TestWorld {
protected:
    // The journal is shared between tests, so entries left by an earlier one have to go.
    Destroying() { Journal().clear(); }
};

TEST_F(Destroying, RefReadsNullOnlyAfterTheFrameEnds) {
    engine::SceneObject& o = Make("o");
    auto& p = o.AddComponent<Probe>();
    engine::Ref<Probe> ref = &p;
    engine::Ref<engine::SceneObject> objRef = &o;
    // One normal frame gets create, enable, start and the first update out of the way; the journal
    // cleared after it then holds only what destruction adds.
    RunFrame();
    Journal().clear();
    engine::Destroy(o);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(o.pendingDestroy());
    RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_THROW((void)ref->tagName, engine::NullRefError);
    // Pending objects get no update in their last frame.
    EXPECT_EQ(Journal(), (Strings{"p.disable", "p.destroy"}));
}

TEST_F(Destroying, HooksOfTheWholeBatchRunBeforeAnyObjectDies) {
    // Notes whether its partner can still be read, in place of the usual "destroy" entry. b's hook
    // runs after a's, so "b.other-alive" proves that a was not freed between the two.
    struct Watcher : Probe {
        engine::Ref<Probe> other;
        void OnDestroy() override { Note(other ? "other-alive" : "other-dead"); }
    };
    auto& a = Make("a").AddComponent<Watcher>();
    auto& b = Make("b").AddComponent<Watcher>();
    a.tagName = "a";
    b.tagName = "b";
    a.other = &b;
    b.other = &a;
    Journal().clear();
    engine::Destroy(a.sceneObject());
    engine::Destroy(b.sceneObject());
    RunFrame();
    EXPECT_EQ(Journal(), (Strings{"a.disable", "a.other-alive", "b.disable", "b.other-alive"}));
}

TEST_F(Destroying, ChildrenAndComponentsGoWithTheirObject) {
    engine::SceneObject& parent = Make("parent");
    engine::SceneObject& child = parent.CreateChild("child");
    engine::Ref<Probe> childProbe = &child.AddComponent<Probe>();
    engine::Destroy(parent);
    RunFrame();
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(world().scenes().GetActiveScene().rootCount(), 0);
}

TEST_F(Destroying, DuplicatesDestroyedInCreationAreGoneBeforeStart) {
    // A reference left set by an earlier run would make "one" count as the duplicate.
    Single::instance.reset();
    world().scenes().AddToBuildList("S", [](engine::Scene& s) {
        s.CreateObject("one").AddComponent<Single>().tagName = "one";
        s.CreateObject("two").AddComponent<Single>().tagName = "two";
    });
    world().scenes().LoadScene("S");
    RunFrame();
    EXPECT_EQ(engine::FindObjectsOfType<Single>().size(), 1u);
    EXPECT_EQ(Single::instance->tagName, "one");
    // The duplicate got its enable but never a start.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "two.start"), 0);
}

TEST_F(Destroying, ComponentAloneAndDelayed) {
    engine::SceneObject& o = Make("o");
    engine::Ref<Probe> p = &o.AddComponent<Probe>();
    // Destroying a component leaves its object alive, whereas destroying the object takes its
    // components along.
    engine::Destroy(p);
    RunFrame();
    EXPECT_FALSE(p);
    EXPECT_TRUE(o.alive());
    engine::Ref<engine::SceneObject> ref = &o;
    engine::Destroy(&o, 0.5f);
    // The delay of 0.5 s is 32 frames of 1/64 s. The reference still holds after those and reads
    // null one frame later.
    RunFrames(32);
    EXPECT_TRUE(ref);
    RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(Destroying, WorldTeardownLeavesStaticRefsNull) {
    // Static, so that it outlives the world that owns the probe; it must read null afterwards
    // rather than point at freed memory.
    static engine::Ref<Probe> kept;
    kept = &Make("o").AddComponent<Probe>();
    RestartWorld();
    EXPECT_FALSE(kept);
    EXPECT_EQ(Journal().back(), "p.destroy");
}

}  // namespace
}  // namespace enginetest

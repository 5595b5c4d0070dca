/*
 * Runs the object pool inside a test world, from pre-warming through handing out and releasing
 * copies to losing them when objects or scenes are destroyed. The pool keeps one list of weak
 * references per template, and a released copy goes inactive under the pool until a request takes
 * it again. Destroyed copies stay in their list as empty references until a request or ReleaseAll
 * meets them. Destruction and scene loads are checked only after a frame has run, so RunFrame has
 * to come between such a call and its checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/ObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"

namespace {

using Base::ObjectPool;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Template;
using engine::Vector3;

// Exposes the pre-warm step.
class TestPool : public ObjectPool {
public:
    using ObjectPoolBase::CreateObject;
};

class Pool : public engine::testing::TestWorld {
protected:
    std::shared_ptr<Template> cell = std::make_shared<Template>("Cell", [](SceneObject&) {});
    std::shared_ptr<Template> other = std::make_shared<Template>("Other", [](SceneObject&) {});

    // A pool made the way a scene makes it: its list authored before it is created.
    TestPool& MakePool(std::vector<Base::PrefAmount> prefAmounts = {}) {
        // The list is captured by value because the builder runs later, inside Instantiate. There
        // it fills PrefAmounts while the object is still being built, which is what lets the pool
        // find its amounts when it starts.
        auto t = std::make_shared<Template>("ObjectPool", [prefAmounts](SceneObject& root) {
            root.AddComponent<TestPool>().PrefAmounts() = prefAmounts;
        });
        return *engine::Instantiate(t).GetComponent<TestPool>();
    }
    static int LiveCopies(const ObjectPool& pool, const Template& t) {
        int n = 0;
        // A reference tests false once its object is destroyed, so this counts live copies only,
        // while the size of CopiesOf also includes dead ones not yet dropped.
        for (const auto& c : pool.CopiesOf(t)) n += c ? 1 : 0;
        return n;
    }
};

TEST_F(Pool, PreWarmLeavesInactiveCopiesUnderThePoolAndASecondPreWarmDoesNothing) {
    // The entry with a null template asks for two copies and must add none: the pool ends with 3
    // children, not 5.
    TestPool& pool = MakePool({{cell, 3}, {nullptr, 2}});
    EXPECT_EQ(ObjectPool::Instance.get(), &pool);
    ASSERT_EQ(pool.CopiesOf(*cell).size(), 3u);
    for (const auto& copy : pool.CopiesOf(*cell)) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &pool.transform());
    }
    EXPECT_EQ(pool.transform().childCount(), 3);
    // A template that already has a list is left alone, so the size stays 3 instead of growing to
    // 6.
    EXPECT_EQ(pool.CreateObject(cell, 3), nullptr);
    EXPECT_EQ(pool.CopiesOf(*cell).size(), 3u);
    EXPECT_EQ(pool.CreateObject(nullptr, 1), nullptr);
}

TEST_F(Pool, AnEmptyPreWarmStaysRegistered) {
    TestPool& pool = MakePool();
    // Asking for zero copies still registers a list for the template. That empty list is what
    // makes the following request for two do nothing.
    EXPECT_EQ(pool.CreateObject(other, 0), nullptr);
    EXPECT_EQ(pool.CreateObject(other, 2), nullptr) << "the template already has its (empty) list";
    EXPECT_TRUE(pool.CopiesOf(*other).empty());
}

TEST_F(Pool, GetObjectWithoutAPoolCreatesOneActiveCopyUnderThePool) {
    TestPool& pool = MakePool();
    // Nothing was pre-warmed, so the request itself has to create the copy and register its list.
    SceneObject& copy = pool.GetObject(cell, {1, 2, 0}, Quaternion::identity());
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_EQ(copy.transform().parent(), &pool.transform());
    EXPECT_EQ(copy.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(pool.CopiesOf(*cell).size(), 1u);
    // In use: the next request makes another.
    EXPECT_NE(&pool.GetObject(cell, {}, Quaternion::identity()), &copy);
    EXPECT_EQ(pool.CopiesOf(*cell).size(), 2u);
}

TEST_F(Pool, AReleasedCopyComesBackAtTheRequestedPlacementUnderItsCurrentParent) {
    TestPool& pool = MakePool();
    SceneObject& container = Make("Container");
    SceneObject& copy = pool.GetObject(cell, {}, Quaternion::identity());
    copy.transform().SetParent(&container.transform());
    // Release moves the copy from the container back under the pool. The next request leaves the
    // parent as it is, which is why the copy is expected under the pool and not under the
    // container.
    pool.ReleaseObject(copy);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.transform().parent(), &pool.transform());

    const Quaternion turned = Quaternion::Euler({0, 0, 90});
    SceneObject& again = pool.GetObject(cell, {3, -1, 0}, turned);
    // Same address: the released copy was reused and no second one was made.
    EXPECT_EQ(&again, &copy);
    EXPECT_TRUE(again.activeSelf());
    EXPECT_EQ(again.transform().parent(), &pool.transform());
    EXPECT_NEAR(again.transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(again.transform().position().y, -1.0f, 1e-5f);
    EXPECT_NEAR(again.transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Pool, ReleasingAContainersFirstChildEmptiesIt) {
    TestPool& pool = MakePool({{cell, 2}});
    SceneObject& container = Make("Container");
    // Four requests against two pre-warmed copies: the first two use those up and the other two
    // create new ones, so the list grows to 4.
    for (int i = 0; i < 4; ++i)
        pool.GetObject(cell, {}, Quaternion::identity()).transform().SetParent(&container.transform());
    // A stranger released too: it moves under the pool but joins no list.
    SceneObject& stranger = container.CreateChild("Stranger");
    // The loop ends only because each release moves the first child out of the container; a
    // release that left the parent unchanged would spin here forever.
    while (container.transform().childCount() > 0)
        pool.ReleaseObject(container.transform().GetChild(0).sceneObject());
    // Four cells plus the stranger make 5 children, while the cell list stays at 4.
    EXPECT_EQ(pool.transform().childCount(), 5);
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_EQ(pool.CopiesOf(*cell).size(), 4u);
}

TEST_F(Pool, DestroyedCopiesAreDroppedAsTheyAreMet) {
    TestPool& pool = MakePool({{cell, 2}});
    // Both references are taken before the destroy, so the surviving copy can still be told apart
    // afterwards.
    Ref<SceneObject> first = pool.CopiesOf(*cell)[0];
    Ref<SceneObject> second = pool.CopiesOf(*cell)[1];
    engine::Destroy(first.get());
    RunFrame();
    EXPECT_EQ(pool.CopiesOf(*cell).size(), 2u) << "kept until met";
    // The request reaches the dead first entry, drops it and hands out the second, which leaves a
    // list of one.
    EXPECT_EQ(&pool.GetObject(cell, {}, Quaternion::identity()), second.get());
    EXPECT_EQ(pool.CopiesOf(*cell).size(), 1u);
}

TEST_F(Pool, ReleaseAllReturnsLiveCopiesAndForgetsDeadOnes) {
    TestPool& pool = MakePool({{cell, 2}, {other, 1}});
    SceneObject& container = Make("Container");
    for (int i = 0; i < 2; ++i)
        pool.GetObject(cell, {}, Quaternion::identity()).transform().SetParent(&container.transform());
    // Walks a copy of the list, so the loop does not depend on the pool's own list while its
    // objects are being destroyed.
    for (const auto& c : std::vector<Ref<SceneObject>>(pool.CopiesOf(*other))) engine::Destroy(c.get());
    RunFrame();
    pool.ReleaseAll();
    EXPECT_EQ(container.transform().childCount(), 0);
    EXPECT_EQ(LiveCopies(pool, *cell), 2);
    for (const auto& c : pool.CopiesOf(*cell)) EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(pool.CopiesOf(*other).empty());
}

TEST_F(Pool, CopiesInAnUnloadedSceneDieWithItAndThePoolSurvivesLoads) {
    world().scenes().AddToBuildList("A", [](engine::Scene& s) { s.CreateObject("Container"); });
    world().scenes().AddToBuildList("B", [](engine::Scene&) {});
    world().scenes().LoadScene("A");
    RunFrame();
    // The pool is made after scene A has loaded, so it has to outlive the later change to scene B.
    TestPool& pool = MakePool();
    Ref<ObjectPool> alive(&pool);
    SceneObject& container = *SceneObject::Find("Container");
    Ref<SceneObject> copy(pool.GetObject(cell, {}, Quaternion::identity()));
    // Under the container the copy belongs to scene A and goes with it; left under the pool it
    // would have survived the load.
    copy->transform().SetParent(&container.transform());
    world().scenes().LoadScene("B");
    RunFrame();
    EXPECT_TRUE(alive);
    EXPECT_FALSE(copy);
    // The only entry is dead by now, so ReleaseAll has to drop it without touching the object.
    pool.ReleaseAll();
    EXPECT_TRUE(pool.CopiesOf(*cell).empty());
}

TEST_F(Pool, ASecondPoolDestroysItsOwnObject) {
    TestPool& first = MakePool({{cell, 1}});
    TestPool& second = MakePool({{cell, 1}});
    // Taken before the frame runs, because the second pool's object is gone afterwards and the
    // plain reference to it must not be used.
    Ref<SceneObject> secondObject(second.sceneObject());
    RunFrame();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(ObjectPool::Instance.get(), &first);
    EXPECT_EQ(first.CopiesOf(*cell).size(), 1u);
}

}  // namespace

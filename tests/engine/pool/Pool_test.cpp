/*
 * Checks how objects built from a template move between use and the pool. Recycling parks an
 * object inactive under its template's name, and spawning takes a parked one before building
 * another. The tests follow this through parked counts, object addresses and parents, and also
 * cover objects recycled twice or destroyed.
 */
#include "engine/pool/Pool.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Pool;
using engine::SceneObject;

class PoolTest : public engine::testing::TestWorld {
protected:
    // The name "Tile" is what the parked counts are asked for by; the function adds a child to
    // each new root.
    engine::Template tile{"Tile", [](SceneObject& root) { root.CreateChild("Label"); }};
};

TEST_F(PoolTest, RecycledObjectsAreParkedInactiveAndSurviveSceneLoads) {
    SceneObject& list = Make("List");
    SceneObject& a = engine::Instantiate(tile, &list.transform());
    engine::pool().Recycle(a);
    EXPECT_FALSE(a.activeInHierarchy());
    // Parking also takes the object out of its old parent, so a list does not keep counting
    // recycled rows.
    EXPECT_EQ(list.transform().childCount(), 0);
    EXPECT_EQ(engine::pool().ParkedCount("Tile"), 1);
    // Objects in the persistent scene outlive the loading of others. The test checks this
    // membership and loads no scene itself.
    EXPECT_EQ(&a.scene(), &world().scenes().persistentScene());
}

TEST_F(PoolTest, SpawnReusesAParkedObjectBeforeBuildingANewOne) {
    SceneObject& list = Make("List");
    SceneObject& a = engine::Instantiate(tile, &list.transform());
    a.transform().SetLocalPosition({3, 0, 0});
    engine::pool().Recycle(a);
    SceneObject& again = engine::pool().Spawn(tile, &list.transform());
    EXPECT_EQ(&again, &a);
    EXPECT_TRUE(again.activeInHierarchy());
    EXPECT_EQ(again.transform().parent(), &list.transform());
    EXPECT_EQ(engine::pool().ParkedCount("Tile"), 0);
    // The only parked object was just handed out, so this call has to build one.
    SceneObject& fresh = engine::pool().Spawn(tile, &list.transform());
    EXPECT_NE(&fresh, &a);
    EXPECT_EQ(list.transform().childCount(), 2);
}

TEST_F(PoolTest, RecyclingTwiceOrAfterDestroyChangesNothing) {
    SceneObject& a = engine::Instantiate(tile);
    engine::pool().Recycle(a);
    engine::pool().Recycle(a);
    EXPECT_EQ(engine::pool().ParkedCount("Tile"), 1);
    SceneObject& b = engine::Instantiate(tile);
    engine::Destroy(b);
    // No frame runs between the destroy and this call, so the pool meets an object whose
    // destruction was only just requested.
    engine::pool().Recycle(b);
    EXPECT_EQ(engine::pool().ParkedCount("Tile"), 1);
}

TEST_F(PoolTest, ComponentsRecycleTheirObject) {
    SceneObject& a = engine::Instantiate(tile);
    engine::pool().Recycle(a.transform());
    EXPECT_EQ(engine::pool().ParkedCount("Tile"), 1);
}

TEST_F(PoolTest, ParkedObjectsDestroyedElsewhereAreForgotten) {
    SceneObject& a = engine::Instantiate(tile);
    engine::pool().Recycle(a);
    // The object is destroyed without telling the pool, and the count is read after a frame has
    // run.
    engine::Destroy(a);
    RunFrame();
    EXPECT_EQ(engine::pool().ParkedCount("Tile"), 0);
    // The new object is not compared with a: that one is gone, and its address may be used again.
    SceneObject& fresh = engine::pool().Spawn(tile);
    EXPECT_TRUE(fresh.activeInHierarchy());
}

}  // namespace

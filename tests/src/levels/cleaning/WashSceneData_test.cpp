// Scene data short of what the levels expect: fewer dirt places than spots, an empty bubble pool.
#include <gtest/gtest.h>

#include "WashStage.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"

namespace {

using WashSceneDataTest = engine::testing::TestWorld;

TEST_F(WashSceneDataTest, SpotsBeyondTheWindowsPlacesStayWhereTheyWere) {
    WashStage stage{world()};
    stage.Load(E_Level::window);
    WashManager& manager = stage.manager();
    // Spot 5 lies beyond the two places given below, so it has to keep this position.
    const engine::Vector3 kept = manager.mh_mud[5]->transform().localPosition();
    const std::vector<engine::Vector3> places{{-1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
    // Set before Reenter, because the places are dealt out again on that entry.
    manager._mudPos = places;
    stage.Reenter();
    for (auto& spot : manager.mh_mud) EXPECT_TRUE(spot->activeSelf());
    const engine::Vector3 a = manager.mh_mud[0]->transform().localPosition();
    const engine::Vector3 b = manager.mh_mud[1]->transform().localPosition();
    EXPECT_NE(a, b);
    // Either place will do for either spot; what counts is that both come from the list and that
    // they differ.
    EXPECT_TRUE(a == places[0] || a == places[1]);
    EXPECT_TRUE(b == places[0] || b == places[1]);
    EXPECT_EQ(manager.mh_mud[5]->transform().localPosition(), kept);
    EXPECT_TRUE(manager.l_pos.empty());
}

TEST_F(WashSceneDataTest, AnEmptyPoolMakesNoBubbles) {
    WashStage stage{world()};
    stage.Load(E_Level::window);
    stage.tool().c_buble.clear();
    stage.WaitToolReady();
    stage.GrabTo(stage.tool(), stage.mud(0));
    // With the move in GrabTo this makes six drag frames over dirt, enough for six window bubbles
    // if the pool had any.
    stage.finger.Hold(5);
    EXPECT_EQ(stage.tool()._count, 0);
    EXPECT_FLOAT_EQ(stage.barSize(), 0.0f);
}

}  // namespace

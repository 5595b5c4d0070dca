// Releasing the washing tool before the bar is full, and the mirror's bubble pacing across plays.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "WashStage.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"
#include "game/C_Arrows.h"

namespace {

struct ReleaseCase {
    const char* name;
    E_Level level;
    std::vector<std::string> clicks;  // posted by the early release
    bool arrowBack;                   // the hint arrow is back on the tool after its return

    friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

class WashReleaseTest : public engine::testing::TestWorld, public ::testing::WithParamInterface<ReleaseCase> {
protected:
    WashStage stage{world()};
};

TEST_P(WashReleaseTest, AnEarlyReleaseSendsTheToolBackWithItsWorkKept) {
    const ReleaseCase& c = GetParam();
    stage.Load(c.level);
    stage.WaitToolReady();
    WashingTool& tool = stage.tool();
    stage.GrabTo(tool, stage.mud(1));
    // A held pointer drags on every frame.
    for (int i = 0; i < 100 && tool._count < 3; ++i) stage.finger.Hold(1);
    ASSERT_EQ(tool._count, 3);
    const engine::Vector3 made = stage.bubble(0).transform().position();

    stage.finger.Release();
    EXPECT_FALSE(tool._activ);
    EXPECT_EQ(stage.clicks, c.clicks);
    // Back at rest in 0.5 s (32 frames at 1/64 and the check that ends the run), then active again.
    RunFrames(31);
    EXPECT_FALSE(tool._activ);
    RunFrame();
    EXPECT_TRUE(tool._activ);
    EXPECT_FLOAT_EQ(tool.transform().localPosition().x, tool.ac_returnPosX.Evaluate(1.0f));
    EXPECT_FLOAT_EQ(tool.transform().localPosition().y, tool.ac_returnPosY.Evaluate(1.0f));
    EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->parent() == &tool.transform(), c.arrowBack);

    // Nothing of the work is lost.
    EXPECT_EQ(tool._count, 3);
    EXPECT_FLOAT_EQ(stage.barSize(), 3.0f / static_cast<float>(tool.rules().bubblesToWash) * stage.barFull());
    EXPECT_FALSE(stage.bubble(0).counted());
    EXPECT_EQ(stage.bubble(0).transform().position(), made);

    // Taken again, it carries on from three bubbles to the end of the washing.
    stage.GrabTo(tool, stage.mud(2));
    ASSERT_TRUE(stage.RunUntil([&] { return tool._count == tool.rules().bubblesToWash; }, 2000));
    stage.finger.Release();
    stage.WaitRagReady();
    EXPECT_TRUE(stage.rag()._activ);
    EXPECT_EQ(stage.manager()._count, tool.rules().bubblesToWash);
}

INSTANTIATE_TEST_SUITE_P(Levels, WashReleaseTest,
                         ::testing::Values(ReleaseCase{"Window", E_Level::window, {"washing_window"}, true},
                                           ReleaseCase{"Mirror", E_Level::mirror, {}, false}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                             return std::string(info.param.name);
                         });

using MirrorPacingTest = engine::testing::TestWorld;

TEST_F(MirrorPacingTest, TimeOverDirtCarriesOverToTheNextPlay) {
    WashStage stage{world()};
    stage.Load(E_Level::mirror);
    stage.WaitToolReady();
    stage.GrabTo(stage.tool(), stage.mud(0));
    stage.finger.Hold(1);  // two frames over dirt: 2/64 s, below the 0.06 s of a bubble
    EXPECT_EQ(stage.tool()._count, 0);
    stage.finger.Release();

    stage.Reenter();
    stage.WaitToolReady();
    stage.GrabTo(stage.tool(), stage.mud(0));  // 3/64 s
    EXPECT_EQ(stage.tool()._count, 0);
    stage.finger.Hold(1);  // 4/64 s: the bubble comes two frames into this play
    EXPECT_EQ(stage.tool()._count, 1);
}

TEST_F(MirrorPacingTest, OffTheDirtTheTimeStandsStill) {
    WashStage stage{world()};
    stage.Load(E_Level::mirror);
    stage.WaitToolReady();
    stage.GrabTo(stage.tool(), stage.mud(0));
    stage.finger.Hold(2);                           // 3/64 s over dirt
    stage.finger.MoveToWorld({0.0f, -2.0f, 0.0f});  // between the spots: nothing under the ray
    stage.finger.Hold(5);
    EXPECT_EQ(stage.tool()._count, 0);
    EXPECT_FALSE(stage.tool().mh_particle->activeSelf());
    stage.finger.MoveToWorld(stage.mud(0));  // 4/64 s
    EXPECT_EQ(stage.tool()._count, 1);
    EXPECT_TRUE(stage.tool().mh_particle->activeSelf());
}

}  // namespace

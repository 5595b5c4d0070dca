// Washing on past a full pool: the next bubble is an earlier one made again at the new place, the count
// stays at the pool size and every such bubble repeats the stars.
#include <gtest/gtest.h>

#include "WashStage.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/C_Particle.h"
#include "levels/cleaning/C_BubleWindow.h"

namespace {

using WashBubblesTest = engine::testing::TestWorld;

TEST_F(WashBubblesTest, TheNextBubbleAfterAFullPoolMovesTheFirstToTheNewPlace) {
    WashStage stage{world()};
    stage.Load(E_Level::window);
    stage.WaitToolReady();
    WashingTool& tool = stage.tool();
    stage.GrabTo(tool, stage.mud(0));
    for (int i = 0; i < 100 && tool._count < stage.poolSize(); ++i) stage.finger.Hold(1);
    stage.Run(
        70);  // held on: every frame makes the next bubble again, and each one at the count repeats the stars
    EXPECT_EQ(tool._count, stage.poolSize());
    EXPECT_TRUE(C_Particle::mc_thic->mh_particleStar[0]->isPlaying());
    stage.finger.MoveToWorld(stage.mud(1));
    const int made = (tool._bubleCount + stage.poolSize() - 1) % stage.poolSize();
    const engine::Vector3 at = stage.bubble(made).transform().position();
    EXPECT_FLOAT_EQ(at.x, stage.mud(1).x);
    EXPECT_FLOAT_EQ(at.y, stage.mud(1).y);
    EXPECT_FLOAT_EQ(stage.bubble(made)._color.a, 1.0f);
    EXPECT_LT(static_cast<C_BubleWindow&>(stage.bubble(made)).mh_buble->localScale().x, 0.2f)
        << "popping in again";
}

}  // namespace

// The loft cleaning task played in the "Game" scene through the real pointer path: from the house icon,
// the broom over the four spots, the sponge over the five cobwebs, to the win; and left part-way.
#include <gtest/gtest.h>

#include "RepairPlayFixture.h"
#include "engine/math/Vector3.h"
#include "game/C_SaundMananger.h"
#include "game/PlayerData.h"
#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_SpongeCleaning.h"

namespace {

using engine::Vector3;

class LoftPlayTest : public RepairPlay {
protected:
    void SetUp() override {
        StartHouse(RoomId::Loft);
        EnterLoft();
    }
    C_Broom& broom() { return *loft->c_broom; }
    C_SpongeCleaning& sponge() { return *loft->c_spongeCleaning; }
};

TEST_F(LoftPlayTest, FromTheIconTheBroomThenTheSpongeToTheWin) {
    const int stars = PlayerData::StarAmount();
    Shot("loft-first");
    EXPECT_FALSE(sponge()._activ) << "the sponge waits for the broom phase to end";
    Sweep();
    EXPECT_TRUE(broom()._done);
    EXPECT_EQ(loft->_count, 5);
    ASSERT_TRUE(RunUntil([this] { return sponge()._activ; }, 200));
    Shot("loft-sponge");
    Wipe(0);
    EXPECT_TRUE(sponge()._done);
    EXPECT_FALSE(sponge()._activ) << "the win takes the sponge from the hand";
    EXPECT_FALSE(C_SaundMananger::mc_this->mh_LevelsSaundLong_0->isPlaying());
    finger.Release();
    WaitWin(E_Level::cleaning);
    ExpectWon(E_Level::cleaning, stars);
}

// Left in the sponge phase, the task opens again in the broom phase with the sponge out of play.
TEST_F(LoftPlayTest, LeftInTheSpongePhaseTheSpongeIsOutOfPlayUntilTheBroomIsDone) {
    Sweep();
    ASSERT_TRUE(RunUntil([this] { return sponge()._activ; }, 200));
    Wipe(3);
    finger.Release();
    RunFrames(40);  // the sponge is back at rest and ready
    ASSERT_TRUE(sponge()._activ);
    LeaveTask();
    EnterLoft();
    EXPECT_FALSE(sponge()._activ) << "a ready sponge during the broom phase";
    EXPECT_FALSE(sponge()._done);
    EXPECT_FALSE(broom()._done);
    EXPECT_EQ(loft->_count, C_CleaningMananger::kTargets);
    for (auto& spot : loft->mh_mud) EXPECT_TRUE(spot->activeSelf());
    ASSERT_TRUE(RunUntil([this] { return broom()._activ; }, 200));
    EXPECT_FALSE(sponge()._activ);

    const int stars = PlayerData::StarAmount();
    Sweep();
    ASSERT_TRUE(RunUntil([this] { return sponge()._activ; }, 200));
    for (auto& web : sponge().mh_spiderweb) EXPECT_TRUE(web->activeSelf()) << "every cobweb is back";
    Wipe(0);
    finger.Release();
    WaitWin(E_Level::cleaning);
    ExpectWon(E_Level::cleaning, stars);
}

}  // namespace

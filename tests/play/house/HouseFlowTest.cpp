// The house played through the real pointer path: the intro, entering and leaving a task, winning tasks,
// finishing rooms and the whole house.
#include <gtest/gtest.h>

#include "Base/DataManagerBase.h"
#include "Base/FileData.h"
#include "HouseFixture.h"
#include "ads/AdsManager.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/C_ButtonHause.h"
#include "game/C_DoneRoom.h"
#include "game/C_Player.h"
#include "game/C_PlayerLevelDone.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/C_StartAndEndHause.h"
#include "game/EndGamePanel.h"
#include "game/MainPanel.h"
#include "game/PanelManager.h"
#include "game/PlayerData.h"
#include "game/PosRoom.h"
#include "scenes/game/GameScene.h"

namespace {

TEST_F(HouseTest, IntroSlidesToTheFirstRoomAndHandsOverToHauseStart) {
    // SetUp has run one frame, so the intro is still under way here.
    EXPECT_FALSE(C_StartAndEndHause::mc_this->doneLoad);
    EXPECT_FALSE(game().isDoneLoadLevel) << "no taps before the first switch ends";
    PlayIntro();
    EXPECT_EQ(game().e_level, E_Level::hauseStart);
    EXPECT_FLOAT_EQ(C_ButtonHause::mc_this->mh_room->localPosition().y, 0.0f);
    EXPECT_EQ(C_ButtonHause::mc_this->_idRoomButton, 1);
    EXPECT_FALSE(C_Preloader::mc_this->blur->sceneObject().activeSelf());
}

TEST_F(HouseTest, AnIconStartsItsTaskAfterTheAdAnswerAndReturningReusesTheTask) {
    PlayIntro();
    EnterTask(E_Level::fridge);
    EXPECT_TRUE(log.Contains("ActivLevel:fridge clean:False clicked:False"));
    engine::SceneObject* first = taskObject(E_Level::fridge);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(task(E_Level::fridge).startCount, 1);
    EXPECT_FALSE(game().mh_hauseLevel->activeSelf());

    TapReturnButton();
    WaitSwitch();
    EXPECT_EQ(game().e_level, E_Level::returnHause);
    EXPECT_FALSE(first->activeSelf()) << "the left task is hidden, not destroyed";
    EXPECT_TRUE(game().mh_hauseLevel->activeSelf());

    EnterTask(E_Level::fridge);
    EXPECT_EQ(taskObject(E_Level::fridge), first);
    // The count goes from 1 to 2 because the same pooled object is started again; a newly made
    // task would stand at 1.
    EXPECT_EQ(task(E_Level::fridge).startCount, 2);
}

TEST_F(HouseTest, AWinCelebratesHandsBackCleansTheIconAndCountsAStar) {
    PlayIntro();
    EnterTask(E_Level::dishes);
    task(E_Level::dishes).Win();
    // Read before another frame has run: the done mark is stored within Win itself, not at the end
    // of the celebration.
    EXPECT_EQ(engine::prefs().GetInt("done_level_dishes"), 1);
    RunFrames(40);  // the 0.5 s star pulse
    EXPECT_EQ(PlayerData::StarAmount(), 1);
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 400));
    WaitSwitch();
    EXPECT_TRUE(icon(E_Level::dishes).clean());
    EXPECT_EQ(taskObject(E_Level::dishes), nullptr) << "a won task is destroyed";
    EXPECT_EQ(PanelManager::instance->mainPanel->starAmountTxt->text(), "1");
    // A dirty icon of the same room still opens its task.
    EnterTask(E_Level::stove);
}

class WinStoreTest : public HouseTest {
protected:
    void SetUp() override {
        RegisterGame();
        BringUpDataHub();
        world().scenes().LoadScene(scenes::kGameSceneName);
        RunFrame();
    }
};

// A finished task never opens again, so nothing it earns waits for the shows after the win: once the win's
// frame has ended the files hold the done flag, the star and the profile's count, and a kill then keeps them.
TEST_F(WinStoreTest, TheFilesHoldTheWinsStarAndCountWhenItsFrameEnds) {
    PlayIntro();
    ASSERT_TRUE(Base::DataManager::IsLoaded);
    const int completed = Base::DataManager::UserData->totalComplete;
    EnterTask(E_Level::stove);
    task(E_Level::stove).Win();
    RunFrame();
    engine::prefs().WaitForWrites();
    const engine::Prefs onDisk(engine::prefs().file());
    EXPECT_EQ(onDisk.GetInt("done_level_stove"), 1);
    EXPECT_EQ(onDisk.GetInt("StarAmount"), 1);
    const auto saved = Base::FileData::Load<Base::GameData>(Base::DataManagerBase::SaveFileName());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userData->totalComplete, completed + 1);

    // The task's counter shows the star as its pulse ends.
    const engine::ui::Text& counter = *PanelManager::instance->mainPanel->starAmountTxt2;
    EXPECT_EQ(counter.text(), "0");
    RunFrames(40);
    EXPECT_EQ(counter.text(), "1");
    // The celebration and the hand-back add nothing more.
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 400));
    WaitSwitch();
    EXPECT_EQ(PlayerData::StarAmount(), 1);
    EXPECT_EQ(Base::DataManager::UserData->totalComplete, completed + 1);
}

// The win is counted in its own frame, yet the celebration's ad is decided on the wins before it: a new
// player's first win shows none.
TEST_F(WinStoreTest, TheCompleteAdIsDecidedOnTheWinsBeforeThisOne) {
    PlayIntro();
    EnterTask(E_Level::stove);
    Base::Ads::AdsManager::CheckInstance();
    Base::Ads::AdsManager::IsDebug(true);  // the gate's warning is a debug line
    ASSERT_EQ(Base::DataManager::UserData->totalComplete, 0);
    const int gated = log.Count("[AdsManager] totalComplete/adShowFromLevel 0/1");
    task(E_Level::stove).Win();
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 600));
    EXPECT_EQ(log.Count("[AdsManager] totalComplete/adShowFromLevel 0/1"), gated + 1);
    EXPECT_EQ(Base::DataManager::UserData->totalComplete, 1);
}

// The tap reaches the clean icon and is refused for being clean; a dirty icon tapped the same way opens.
TEST_F(HouseTest, ACleanIconNoLongerOpensItsTask) {
    PlayIntro();
    WinTask(E_Level::dishes);
    TapIcon(E_Level::dishes);
    EXPECT_TRUE(log.Contains("ActivLevel:dishes clean:True clicked:False"));
    // Almost two seconds, long enough for a switch to have begun, so finding the house still shown
    // means the tap was refused.
    RunFrames(120);
    EXPECT_EQ(game().e_level, E_Level::hause);
    EXPECT_EQ(taskObject(E_Level::dishes), nullptr);
    EnterTask(E_Level::fridge);
}

TEST_F(HouseTest, FourWinsFinishTheKitchenAndScrollToTheRoomAbove) {
    PlayIntro();
    for (E_Level t : {E_Level::dishes, E_Level::fridge, E_Level::stove}) WinTask(t);
    EXPECT_EQ(engine::prefs().GetString("DoneRooms"), "");
    WinTask(E_Level::tableKithen);
    // Stored rooms count from 0 and room buttons from 1: finishing the kitchen stores "0", while
    // the menu moves from button 1 to button 2, which is also the index into poses.
    EXPECT_EQ(engine::prefs().GetString("DoneRooms"), "0");
    EXPECT_EQ(engine::prefs().GetInt("done_room_cnt"), 1);
    EXPECT_EQ(C_ButtonHause::mc_this->_idRoomButton, 2);
    EXPECT_FLOAT_EQ(C_ButtonHause::mc_this->mh_room->localPosition().y,
                    C_ButtonHause::mc_this->posRoom->poses[2]);
    EXPECT_TRUE(C_DoneRoom::m_doneWorkRoom);
    EXPECT_FALSE(C_DoneRoom::mc_this->c_player[0]->sceneObject().activeSelf())
        << "a finished room's character leaves";
    EXPECT_EQ(engine::prefs().GetInt("done_game"), 0);
}

// The celebration: a 1 s slide in, "L_Happy" for 3 s, then the forced level-complete interstitial, and
// only then the hand-back to the house.
TEST_F(HouseTest, TheCelebrationSlidesInJumpsThenAsksForItsAdBeforeHandingBack) {
    PlayIntro();
    EnterTask(E_Level::dishes);
    Base::Ads::AdsManager::CheckInstance();
    // The requests are counted by their log lines, so debug output is on before the starting count
    // is taken. Only the difference matters, whatever was logged earlier.
    Base::Ads::AdsManager::IsDebug(true);
    auto requests = [this] { return log.Count("[AdsManager] ShowInterstitial iron:"); };
    C_PlayerLevelDone& hero = *C_PlayerLevelDone::mc_thic;
    // Both ends come from the curve itself, so the test follows a changed slide distance.
    const float startX = hero.ac_movePlayer.Evaluate(0.0f), endX = hero.ac_movePlayer.Evaluate(1.0f);
    const int before = requests();
    // The fixture's SetUp brings up no data hub, so there may be no user data; the completion
    // count is then left unchecked.
    const int completed = Base::DataManager::UserData ? Base::DataManager::UserData->totalComplete : 0;
    task(E_Level::dishes).Win();
    // At 64 frames a second 33 frames are about 0.52 s, half of the slide; the 34 that follow make
    // 67, about 1.05 s, just past its end.
    RunFrames(33);
    const float midX = hero.transform().localPosition().x;
    EXPECT_GT(std::abs(midX - startX), 0.1f) << "sliding";
    EXPECT_GT(std::abs(endX - midX), 0.1f) << "half way";
    RunFrames(34);
    EXPECT_FLOAT_EQ(hero.transform().localPosition().x, endX);
    ASSERT_TRUE(hero.anim->GetCurrent(0));
    EXPECT_EQ(hero.anim->GetCurrent(0)->AnimationName(), "L_Happy");
    int waited = 0;
    // Steps one frame at a time so that each frame before the request is checked for an early
    // hand-back; the limit ends the loop if no request comes.
    while (requests() == before && waited < 400) {
        EXPECT_EQ(game().e_level, E_Level::dishes) << "no hand-back before the ad request";
        RunFrame();
        ++waited;
    }
    EXPECT_EQ(requests(), before + 1) << "the forced level-complete interstitial";
    // The slide takes 64 frames and the counting starts after 67, so about 189 of the 192 frames
    // of joy are left; the margin of 4 allows for that.
    EXPECT_GE(waited, 3 * 64 - 4) << "after the 3 s of joy";
    EXPECT_LE(waited, 3 * 64 + 4);
    if (Base::DataManager::UserData) {
        EXPECT_EQ(Base::DataManager::UserData->totalComplete, completed + 1);
    }
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 10));
}

// Starts one win short of the finished house. The store is filled before the scene loads, so the
// icons and rooms come up as if they had been played.
class LastTaskTest : public HouseTest {
protected:
    // Every task but the loft table and four rooms are stored as done.
    void Seed() override {
        for (int id = 0; id < kTaskCount - 1; ++id) PlayerData::DoneLevel(TaskOf(id));
        for (int room = 0; room < 4; ++room) PlayerData::AddDoneRoom(room);
        // The count is stored apart from the room list, so it is set to match the four rooms added
        // above.
        PlayerData::DoneRoomCnt(4);
        PlayerData::IsFirstChooseCharacter(false);
    }
};

TEST_F(LastTaskTest, TheTwentiethWinEndsTheGameWithTheEndPanel) {
    PlayIntro();
    EXPECT_TRUE(icon(E_Level::stairs).clean());
    WinTask(E_Level::tableLoft);
    EXPECT_EQ(engine::prefs().GetInt("done_game"), 1);
    EXPECT_EQ(engine::prefs().GetString("DoneRooms"), "0,1,2,3,4");
    EXPECT_TRUE(PanelManager::instance->endGamePanel->sceneObject().activeSelf());
    EXPECT_TRUE(log.Contains("doneeeeeee 2:5"));
}

TEST_F(LastTaskTest, NoOnTheEndPanelLeavesTheRestartButton) {
    PlayIntro();
    WinTask(E_Level::tableLoft);
    TapUi("HUD/EndGamePanel/Box/No");
    EXPECT_FALSE(PanelManager::instance->endGamePanel->sceneObject().activeSelf());
    EXPECT_TRUE(PanelManager::instance->mainPanel->restartBtn->sceneObject().activeSelf());
}

TEST_F(LastTaskTest, YesOnTheEndPanelStartsAFreshHouseKeepingTheStars) {
    PlayIntro();
    WinTask(E_Level::tableLoft);
    // Kept only for comparing addresses; the object must not be used once the scene has been
    // loaded again.
    C_GameMananger* before = &game();
    TapUi("HUD/EndGamePanel/Box/Yes");
    RunFrames(2);
    EXPECT_NE(C_GameMananger::mc_this.get(), before) << "the scene was loaded again";
    EXPECT_EQ(engine::prefs().GetInt("done_game"), 0);
    EXPECT_EQ(engine::prefs().GetString("DoneRooms"), "");
    EXPECT_FALSE(PlayerData::IsDoneLevel(E_Level::dishes));
    // The seed marks tasks as done without adding stars, so the one star is from the win above,
    // and the restart keeps it.
    EXPECT_EQ(PlayerData::StarAmount(), 1);
    PlayIntro();
    EXPECT_FALSE(icon(E_Level::dishes).clean());
}

class HintTest : public HouseTest {
protected:
    // One star short of the tenth, so a single win brings the total to 10.
    void Seed() override { PlayerData::StarAmount(9); }
};

TEST_F(HintTest, TheTenthStarStartsTheDressUpHint) {
    PlayIntro();
    WinTask(E_Level::dishes);
    EXPECT_TRUE(PlayerData::IsFirstBuyCharacter());
    auto& dressUp = PanelManager::instance->mainPanel->chooseCharacterBtn->transform();
    // The hint is recognised by a tween on the button's transform, which must still be running
    // once WinTask has waited for the house.
    EXPECT_TRUE(engine::tween::IsTweening(&dressUp));
}

}  // namespace

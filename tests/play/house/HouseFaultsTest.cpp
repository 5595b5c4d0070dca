// The three mended faults: a room sequence cut short by a reload, a stored over-scroll room id, and a tap on
// the return button while it slides out after a win.
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "engine/core/Engine.h"
#include "game/C_ButtonHause.h"
#include "game/C_DoneRoom.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/PlayerData.h"
#include "game/PosRoom.h"

namespace {

TEST_F(HouseTest, AReloadDuringARoomSequenceDoesNotBlockTheNextSceneSwitch) {
    PlayIntro();
    for (E_Level t : {E_Level::dishes, E_Level::fridge, E_Level::stove}) WinTask(t);
    EnterTask(E_Level::tableKithen);
    task(E_Level::tableKithen).Win();
    ASSERT_TRUE(RunUntil([] { return !C_DoneRoom::m_doneWorkRoom; }, 600));
    // Back to the first scene through the start sign, in the middle of the sequence; the selection passes a
    // player who has chosen straight on to the house.
    PlayerData::IsFirstChooseCharacter(false);
    engine::SceneObject* sign = engine::SceneObject::Find("Hause/HauseBody/HomeSign");
    ASSERT_NE(sign, nullptr);
    finger.TapAt(sign->transform().position() + engine::Vector3{0.6f, 0.0f, 0.0f});
    RunFrames(2);
    log.Clear();
    PlayIntro();
    ASSERT_TRUE(RunUntil([] { return !C_Preloader::mc_this->blur->sceneObject().activeSelf(); }, 300));
    EXPECT_TRUE(log.Contains("C_DoneRoom.m_doneWorkRoom _this.e_level :hauseStart"));
    EXPECT_EQ(game().e_level, E_Level::hauseStart);
}

struct StoredRoom {
    int stored;
    int startRoom;
};

class StoredRoomTest : public HouseTest, public ::testing::WithParamInterface<StoredRoom> {
protected:
    void Seed() override { PlayerData::LastPlayRoomId(GetParam().stored); }
};

// An over-scroll bounce stores 0 or 6; the house starts on the nearest real room instead of past the ends.
TEST_P(StoredRoomTest, TheHouseStartsOnARealRoom) {
    PlayIntro();
    C_ButtonHause& menu = *C_ButtonHause::mc_this;
    EXPECT_EQ(menu._idRoomButton, GetParam().startRoom);
    EXPECT_EQ(menu.mh_activCircle->parent(),
              &*menu.mh_circlePoint[static_cast<size_t>(GetParam().startRoom - 1)]);
    EXPECT_FLOAT_EQ(menu.mh_room->localPosition().y,
                    menu.posRoom->poses[static_cast<size_t>(GetParam().startRoom)]);
    EXPECT_FALSE(C_Preloader::mc_this->blur->sceneObject().activeSelf()) << "the switch ended";
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
    EnterTask(E_Level::dishes);
}

INSTANTIATE_TEST_SUITE_P(Ids, StoredRoomTest,
                         ::testing::Values(StoredRoom{-1, 1}, StoredRoom{0, 1}, StoredRoom{3, 3},
                                           StoredRoom{5, 5}, StoredRoom{6, 5}));

TEST_F(HouseTest, TheReturnButtonIgnoresTapsWhileItSlidesOutAfterAWin) {
    PlayIntro();
    EnterTask(E_Level::dishes);
    task(E_Level::dishes).Win();
    RunFrames(4);
    ASSERT_TRUE(C_ReturnButton::mc_thic->btnReturn->sceneObject().activeSelf()) << "still sliding out";
    TapReturnButton();
    EXPECT_EQ(game().e_level, E_Level::dishes) << "no return to the house";
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 600));
    WaitSwitch();
    EXPECT_TRUE(icon(E_Level::dishes).clean());
    EXPECT_TRUE(PlayerData::IsDoneLevel(E_Level::dishes));
}

}  // namespace

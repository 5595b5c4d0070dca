// Mended faults of the house: room sequences cut short (by a reload, by taps during them, by the house
// hidden under them), a stored over-scroll room id, the return button's slides racing a win, and room
// arrows that answer from the start.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HouseFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/C_ButtonHause.h"
#include "game/C_ButtonHauseArrow.h"
#include "game/C_DoneRoom.h"
#include "game/C_Player.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/C_SaundMananger.h"
#include "game/PlayerData.h"
#include "game/PosRoom.h"

namespace {

TEST_F(HouseTest, AReloadDuringARoomSequenceDoesNotBlockTheNextSceneSwitch) {
    PlayIntro();
    StartKitchenSequence();
    // Back to the first scene through the start sign, in the middle of the sequence; the selection passes a
    // player who has chosen straight on to the house.
    PlayerData::IsFirstChooseCharacter(false);
    engine::SceneObject* sign = engine::SceneObject::Find("Hause/HauseBody/HomeSign");
    ASSERT_NE(sign, nullptr);
    finger.TapAt(sign->transform().position() + engine::Vector3{0.6f, 0.0f, 0.0f});
    RunFrames(2);
    ASSERT_TRUE(ThroughStartUp());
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

struct SequenceTap {
    const char* name;
    int framesAfterBlurOut;  // the sequence's star pause lasts 4 s, its scroll 2 s after that
    bool upArrowFirst;
};

class SequenceTapTest : public HouseTest, public ::testing::WithParamInterface<SequenceTap> {};

// A task opened now would hide the house, end the sequence and leave both switches behind the blur.
TEST_P(SequenceTapTest, IconAndCharacterTapsWaitForTheRoomSequence) {
    const SequenceTap c = GetParam();
    PlayIntro();
    StartKitchenSequence();
    ASSERT_TRUE(RunUntil([] { return !C_Preloader::mc_this->blur->sceneObject().activeSelf(); }, 300));
    RunFrames(c.framesAfterBlurOut);
    if (c.upArrowFirst) {
        TapArrow("Up");
        RunFrames(70);
    }
    ASSERT_FALSE(C_DoneRoom::m_doneWorkRoom) << "the sequence still runs";
    TapIcon(E_Level::tv);
    TapWorld(C_DoneRoom::mc_this->c_player[0]->transform().position());
    RunFrames(2);
    EXPECT_EQ(taskObject(E_Level::tv), nullptr) << "no task opened";

    WaitSwitch(3000);
    EXPECT_EQ(game().e_level, E_Level::hause);
    EXPECT_TRUE(log.Contains("doneeeeeee 2:1"));
    EXPECT_EQ(C_ButtonHause::mc_this->_idRoomButton, 2);
    EnterTask(E_Level::tv);  // the tap works again once the sequence is over
}

INSTANTIATE_TEST_SUITE_P(Moments, SequenceTapTest,
                         ::testing::Values(SequenceTap{"StarPauseAfterTheUpArrow", 30, true},
                                           SequenceTap{"DuringTheScroll", 4 * 64 + 55, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FinishedRoom {
    const char* name;
    int room;       // the room whose last task is won
    int startRoom;  // the room-menu id the house opens on
    int nextRoom;   // the room-menu id the sequence scrolls to
};

class SequenceScrollTest : public HouseTest, public ::testing::WithParamInterface<FinishedRoom> {
protected:
    void Seed() override { PlayerData::LastPlayRoomId(GetParam().startRoom); }
};

// The player's arrow presses over the whole sequence (star pause, scroll, fade) move nothing, and the banner
// is up only while the house shows the room it names.
TEST_P(SequenceScrollTest, TheBannerStaysOverTheFinishedRoomAndTheArrowsWait) {
    const FinishedRoom c = GetParam();
    PlayIntro();
    StartRoomSequence(c.room);
    C_ButtonHause& menu = *C_ButtonHause::mc_this;
    const auto height = [&menu](int id) { return menu.posRoom->poses[static_cast<size_t>(id)]; };
    const std::map<int, const char*> presses = {{120, "Up"},   {200, "Down"}, {300, "Up"},
                                                {380, "Down"}, {440, "Up"},   {520, "Down"}};
    int bannerFrames = 0;
    for (int frame = 0; !C_DoneRoom::m_doneWorkRoom && frame < 1000; ++frame) {
        if (C_Preloader::mc_this->mh_preloader->activeSelf()) {
            ++bannerFrames;
            ASSERT_FLOAT_EQ(menu.mh_room->localPosition().y, height(c.room + 1)) << "frame " << frame;
        }
        auto press = presses.find(frame);
        if (press != presses.end())
            TapArrow(press->second);
        else
            RunFrame();
    }
    EXPECT_GT(bannerFrames, 4 * 64 - 8) << "the banner shows through the star pause";
    WaitSwitch(3000);
    EXPECT_FALSE(C_Preloader::mc_this->mh_preloader->activeSelf());
    EXPECT_EQ(menu._idRoomButton, c.nextRoom);
    EXPECT_FLOAT_EQ(menu.mh_room->localPosition().y, height(c.nextRoom));
    EXPECT_EQ(PlayerData::LastPlayRoomId(), c.startRoom) << "no scroll of the player's was stored";

    TapArrow("Up");  // the arrows answer again once the sequence is over
    EXPECT_EQ(menu._idRoomButton, c.nextRoom + 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, SequenceScrollTest,
                         ::testing::Values(FinishedRoom{"KitchenUpToTheLivingRoom", 0, 1, 2},
                                           FinishedRoom{"BedroomDownToTheStudy", 3, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseTest, ASequenceEndedWithItsHouseReleasesTheWaitingSwitch) {
    PlayIntro();
    StartKitchenSequence();
    RunFrames(10);
    game().mh_hauseLevel->SetActive(false);  // the sequence's routine ends with its host
    RunFrames(2);
    EXPECT_TRUE(C_DoneRoom::m_doneWorkRoom);
    game().mh_hauseLevel->SetActive(true);
    WaitSwitch(600);
    EXPECT_EQ(game().e_level, E_Level::hause);
}

// A win before the slide-in ends: the slide-out ends the slide-in, so nothing opens the button again.
TEST_F(HouseTest, AWinDuringTheReturnButtonsSlideInKeepsTheButtonShut) {
    PlayIntro();
    TapIcon(E_Level::dishes);
    WaitSwitch();
    ASSERT_EQ(game().e_level, E_Level::dishes);
    RunFrames(10);
    ASSERT_FALSE(C_ReturnButton::mc_thic->activ()) << "still sliding in";
    task(E_Level::dishes).Win();
    RunFrames(24);  // past the slide-in's end, before the slide-out's
    ASSERT_TRUE(C_ReturnButton::mc_thic->btnReturn->sceneObject().activeSelf());
    EXPECT_FALSE(C_ReturnButton::mc_thic->activ());
    TapReturnButton();
    EXPECT_EQ(game().e_level, E_Level::dishes) << "no return to the house";
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 600));
    WaitSwitch();
    EXPECT_TRUE(icon(E_Level::dishes).clean());
    EXPECT_EQ(taskObject(E_Level::dishes), nullptr) << "the won task is not pooled";

    TapIcon(E_Level::fridge);
    WaitSwitch();
    ASSERT_EQ(game().e_level, E_Level::fridge);
    EXPECT_FALSE(C_ReturnButton::mc_thic->activ()) << "shut during the next slide-in";
    TapReturnButton();
    EXPECT_EQ(game().e_level, E_Level::fridge);
}

TEST_F(HouseTest, TheRoomArrowsAnswerRightAfterTheStart) {
    PlayIntro();
    C_ButtonHause& menu = *C_ButtonHause::mc_this;
    EXPECT_FALSE(menu.c_downButton->mh_collider->enabled) << "room 1 is the lowest";
    EXPECT_FLOAT_EQ(menu.c_downButton->ms_spriteRenderer->color().a, 0.4f);
    EXPECT_TRUE(menu.c_upButton->mh_collider->enabled);
    EXPECT_FLOAT_EQ(menu.c_upButton->ms_spriteRenderer->color().a, 1.0f);
    TapWorld(menu.c_upButton->transform().position());
    EXPECT_EQ(menu._idRoomButton, 2);
    EXPECT_EQ(PlayerData::LastPlayRoomId(), 2);
    ASSERT_TRUE(RunUntil([&menu] { return menu.m_muveRoom; }, 200));
    EXPECT_FLOAT_EQ(menu.mh_room->localPosition().y, menu.posRoom->poses[2]);
}

// The intro's bird loop started before the player turned Sound off: the intro's stop still ends it, so a
// tool loop gets the long channel once Sound is back on.
TEST_F(HouseTest, SoundTurnedOffDuringTheIntroStillEndsTheBirdLoop) {
    RunFrames(10);
    engine::AudioSource& channel = *C_SaundMananger::mc_this->mh_LevelsSaundLong_0;
    ASSERT_TRUE(channel.isPlaying());
    ASSERT_EQ(channel.clip(), C_SaundMananger::mc_this->m_levelsLongClip[10]);
    TapUi("HUD/MainPanel/Sound");
    ASSERT_FALSE(PlayerData::Sound());
    PlayIntro();
    EXPECT_FALSE(channel.isPlaying());
    TapUi("HUD/MainPanel/Sound");
    ASSERT_TRUE(PlayerData::Sound());
    C_SaundMananger::f_SaundLevelLong(3, 1.0f);
    EXPECT_EQ(channel.clip(), C_SaundMananger::mc_this->m_levelsLongClip[3]);
}

}  // namespace

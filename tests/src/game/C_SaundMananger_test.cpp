#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFixture.h"
#include "game/PlayerData.h"
#include "game/SoundDefine.h"

namespace {

class SoundTest : public SoundFixture {};

TEST_F(SoundTest, FortyTwoClipPathsUnderSaund) {
    const std::vector<std::string> all = C_SaundMananger::AllClipPaths();
    EXPECT_EQ(all.size(), 42u);
    for (const auto& p : all) EXPECT_EQ(p.rfind("Saund/", 0), 0u) << p;
    EXPECT_EQ(C_SaundMananger::LevelClickPaths()[Slot(SoundDefine::KraneClose)],
              "Saund/Kitchen/Dishes/Krane\xD0\xA1lose");
    EXPECT_EQ(C_SaundMananger::LevelClickPaths()[Slot(SoundDefine::Magic_7)], "Saund/OtherSaund/Magic_7");
    EXPECT_EQ(C_SaundMananger::LevelLongPaths()[10], "Saund/OtherSaund/Bird");
}

TEST_F(SoundTest, AMissingClipIsAnEmptySlotThatPlaysNothing) {
    // Only a Latin-C clip exists for slot 21: the Cyrillic path does not find it.
    RegisterClip("Saund/Kitchen/Dishes/KraneClose", 0.5f);
    RegisterClip(C_SaundMananger::LevelClickPaths()[0], 0.5f);
    C_SaundMananger& s = MakeManager();
    s.f_Init();
    EXPECT_EQ(s.m_levelsClickClip[Slot(SoundDefine::KraneClose)], nullptr);
    EXPECT_NE(s.m_levelsClickClip[0], nullptr);
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::KraneClose));
    EXPECT_FALSE(s.mh_LevelsSaundClick_0->isPlaying());
    C_SaundMananger::f_SaundLevelClick(0);
    EXPECT_TRUE(s.mh_LevelsSaundClick_0->isPlaying());
}

TEST_F(SoundTest, OneShotsTakeTheFreeChannelElseCutTheSecond) {
    C_SaundMananger& s = MakeStartedManager();
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::TakeItems));
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Move));
    RunFrames(4);
    EXPECT_GT(s.mh_LevelsSaundClick_1->time(), 0.0f);
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Nail));
    EXPECT_EQ(s.mh_LevelsSaundClick_0->clip(), s.m_levelsClickClip[Slot(SoundDefine::TakeItems)]);
    EXPECT_EQ(s.mh_LevelsSaundClick_1->clip(), s.m_levelsClickClip[Slot(SoundDefine::Nail)]);
    EXPECT_EQ(s.mh_LevelsSaundClick_1->time(), 0.0f);  // from its start

    RunFrames(40);  // both one-shots (0.5 s) are over: the next one goes to channel 0 again
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Pots));
    EXPECT_EQ(s.mh_LevelsSaundClick_0->clip(), s.m_levelsClickClip[Slot(SoundDefine::Pots)]);
    C_SaundMananger::f_SaundClickDone();
    EXPECT_FALSE(s.mh_LevelsSaundClick_0->isPlaying());
    EXPECT_THROW(C_SaundMananger::f_SaundLevelClick(kSoundDefineCount), std::out_of_range);
}

TEST_F(SoundTest, APlayingLongSoundIsNeverReplaced) {
    C_SaundMananger& s = MakeStartedManager();
    C_SaundMananger::f_SaundLevelLong(10, 0.4f);
    C_SaundMananger::f_SaundLevelLong(3, 0.9f);
    EXPECT_EQ(s.mh_LevelsSaundLong_0->clip(), s.m_levelsLongClip[10]);
    EXPECT_FLOAT_EQ(s.mh_LevelsSaundLong_0->volume(), 0.4f);
    C_SaundMananger::f_SaundLongDone();
    EXPECT_FALSE(s.mh_LevelsSaundLong_0->isPlaying());
    C_SaundMananger::f_SaundLevelLong(3, 0.9f);
    EXPECT_EQ(s.mh_LevelsSaundLong_0->clip(), s.m_levelsLongClip[3]);
}

// A loop started before the switch went off (the house intro's birds) must still stop, or it plays on for
// good and keeps every later tool loop out of the long channel.
TEST_F(SoundTest, SoundOffPlaysNothingButStopsStillStop) {
    C_SaundMananger& s = MakeStartedManager();
    C_SaundMananger::f_SaundLevelLong(10, 0.4f);
    C_SaundMananger::f_SaundLevelClick(0);
    C_SaundMananger::f_SaundLevelClick(1);
    PlayerData::Sound(false);
    C_SaundMananger::f_ClickSaund(0);
    C_SaundMananger::f_SaundLevelLong(3, 1.0f);
    EXPECT_FALSE(s.mh_clickSaund->isPlaying());
    EXPECT_EQ(s.mh_LevelsSaundLong_0->clip(), s.m_levelsLongClip[10]);
    C_SaundMananger::f_SaundLongDone();
    C_SaundMananger::f_SaundClickDone();
    EXPECT_FALSE(s.mh_LevelsSaundLong_0->isPlaying());
    EXPECT_FALSE(s.mh_LevelsSaundClick_0->isPlaying());
    EXPECT_FALSE(s.mh_LevelsSaundClick_1->isPlaying());
    C_SaundMananger::f_SaundLevelClick(1);
    EXPECT_FALSE(s.mh_LevelsSaundClick_0->isPlaying());
    PlayerData::Sound(true);
    C_SaundMananger::f_SaundLevelLong(3, 0.9f);
    EXPECT_EQ(s.mh_LevelsSaundLong_0->clip(), s.m_levelsLongClip[3]) << "the tool loop gets the channel";
    C_SaundMananger::f_ClickSaund(1);
    EXPECT_EQ(s.mh_clickSaund->clip(), s.m_clickClip[1]);
    EXPECT_TRUE(s.mh_clickSaund->isPlaying());
}

// Frames, at 1/64 s, from a music change at full volume to the track switch (down by 0.8/s to 0.3) and
// from there to full volume (up by 0.9/s).
TEST_F(SoundTest, CrossFadeSwitchesAtThreeTenthsAndFadesBackUp) {
    C_SaundMananger& s = MakeStartedManager();
    EXPECT_EQ(s.mh_bgSaund->clip(), s.m_bgClip[0]);  // from silence the first track starts at once
    SettleMusic();

    C_SaundMananger::f_BGSaund(2);  // the first step runs inside the call
    int down = 1;
    while (s.mh_bgSaund->clip() != s.m_bgClip[2]) {
        RunFrame();
        ++down;
        ASSERT_LT(down, 200);
    }
    EXPECT_NEAR(s.mh_bgSaund->volume(), 0.3f, 0.9f / 64.0f);  // the fade up starts in the switching step
    EXPECT_GE(down, 56);                                      // 0.7 / (0.8 / 64) = 56 lowering steps at least
    EXPECT_LE(down, 58);
    EXPECT_TRUE(s.mh_bgSaund->isPlaying());
    int up = 0;
    while (s.mh_bgSaund->volume() < 1.0f) {
        RunFrame();
        ++up;
        ASSERT_LT(up, 200);
    }
    EXPECT_GE(up, 49);  // about 0.78 s
    EXPECT_LE(up, 51);
}

TEST_F(SoundTest, ChangeBelowTheFloorSwitchesAtOnce) {
    C_SaundMananger& s = MakeStartedManager();
    SettleMusic();
    s.mh_bgSaund->SetVolume(0.2f);
    C_SaundMananger::f_BGSaund(3);
    EXPECT_EQ(s.mh_bgSaund->clip(), s.m_bgClip[3]);
    EXPECT_GT(s.mh_bgSaund->volume(), 0.2f);
}

TEST_F(SoundTest, MusicOffRemembersTheSlotAndStopMusicAlwaysStops) {
    C_SaundMananger& s = MakeStartedManager();
    SettleMusic();
    PlayerData::Music(false);
    C_SaundMananger::f_BGSaund(1);
    C_SaundMananger::RestartMusic();
    RunFrames(100);
    EXPECT_EQ(s.mh_bgSaund->clip(), s.m_bgClip[0]);
    EXPECT_EQ(s._idBgSaund, 1);
    PlayerData::Music(true);
    C_SaundMananger::RestartMusic();
    ASSERT_TRUE(RunUntil([&] { return s.mh_bgSaund->clip() == s.m_bgClip[1]; }));
    C_SaundMananger::StopMusic();
    EXPECT_FALSE(s.mh_bgSaund->isPlaying());
}

TEST_F(SoundTest, InitBecomesTheSingletonOnlyWhenNoneIsSet) {
    C_SaundMananger& first = MakeStartedManager();
    C_SaundMananger& second = MakeManager();
    second.f_Init();
    EXPECT_EQ(C_SaundMananger::mc_this.get(), &first);
}

}  // namespace

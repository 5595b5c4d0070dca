/*
 * Plays the stove task, which has two stages sharing one count. Ten dishes take the count from 10
 * to 0, which brings in the stands with two pots, and the pots then carry it below zero. The tests
 * go through Enter first, since it fills the Ref that the helpers read, and then place dishes
 * before pots. They cover the full win, a return with the pots already out, and the sounds of the
 * second stage.
 */
#include <gtest/gtest.h>

#include "DragPlayFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/C_SaundMananger.h"
#include "game/PlayerData.h"
#include "game/SoundDefine.h"
#include "levels/dragdrop/C_Dishes_2.h"
#include "levels/dragdrop/C_StoveMananger.h"

namespace {

class StovePlay : public DragPlayTest {
protected:
    engine::Ref<C_StoveMananger> stove;

    void Enter() {
        StartHouse(RoomId::Kitchen);
        EnterTask(E_Level::stove);
        stove = engine::Ref<C_StoveMananger>(&manager<C_StoveMananger>(E_Level::stove));
    }
    // Waits for the count to drop below its earlier value instead of reaching a fixed one, so it
    // works for dishes and for pots, where the count is already 0 or less. A missing manager also
    // ends the wait, as the last pot may finish the level.
    void Place(const C_Dishes_2& item) {
        const int before = stove->_count;
        DragToPlace(item);
        ASSERT_TRUE(RunUntil([this, before] { return !stove || stove->_count < before; }, 600))
            << item.sceneObject().name();
    }
    // Leaves the count at 0, which ends the dish stage but not the task.
    void PlaceDishes() {
        for (const auto& dish : stove->c_dishes) Place(*dish);
        ASSERT_EQ(stove->_count, 0);
    }
};

TEST_F(StovePlay, TenDishesThenTwoPotsWin) {
    Enter();
    const int stars = PlayerData::StarAmount();
    ASSERT_EQ(stove->c_dishes.size(), 10u);
    EXPECT_EQ(stove->c_dishes[9]->transform().parent(), &stove->mh_point[9]->transform());
    for (const auto& pot : stove->c_dishesPots) EXPECT_FALSE(pot->_activ);

    // A dish let go over the counter flies back to its home point.
    const C_Dishes_2& missed = *stove->c_dishes[4];
    DragAway(missed);
    ASSERT_TRUE(RunUntil([&missed] { return missed._activ; }, 300));
    ExpectNear(missed.transform().position(), missed._startPos);

    PlaceDishes();
    // The pots become active some time after the tenth dish, so they cannot be placed straight
    // away.
    for (const auto& pot : stove->c_dishesPots) ASSERT_TRUE(RunUntil([&pot] { return pot->_activ; }, 600));
    // Each stand must rest at the end value of its own curve.
    for (size_t i = 0; i < stove->mh_pots.size(); ++i)
        EXPECT_FLOAT_EQ(stove->mh_pots[i]->localPosition().x, stove->ac_potsSatrt[i].Evaluate(1.0f));
    Place(*stove->c_dishesPots[0]);
    // A pot counts like a dish, so the first one takes the count from 0 to -1.
    EXPECT_EQ(stove->_count, -1);
    Place(*stove->c_dishesPots[1]);
    WaitWin(E_Level::stove);
    ExpectWon(E_Level::stove, stars);
}

// Coming back after leaving with the pots out deals the dishes anew but leaves stands and pots as they were:
// a ready pot can be placed at once and counts like a dish.
TEST_F(StovePlay, ReEntryKeepsTheStandsAndPotsAsTheyWereLeft) {
    Enter();
    PlaceDishes();
    const C_Dishes_2& pot = *stove->c_dishesPots[1];
    ASSERT_TRUE(RunUntil([&pot] { return pot._activ; }, 600));
    // Saved before leaving, to compare with the stand's place after the return.
    const float standX = stove->mh_pots[1]->localPosition().x;
    LeaveTask();
    EnterTask(E_Level::stove);
    EXPECT_EQ(stove->_count, 10);
    EXPECT_FLOAT_EQ(stove->mh_pots[1]->localPosition().x, standX);
    // Checked without a wait: the pot has to be ready as soon as the task is entered again.
    ASSERT_TRUE(pot._activ);
    Place(pot);
    // The count was dealt anew at 10, so this pot brings it to 9 and not to -1.
    EXPECT_EQ(stove->_count, 9);
}

// The stands come in with the move sound and no pot sound; each pot's landing plays the pot sound.
TEST_F(StovePlay, TheTenthDishBringsTheStandsWithTheMoveSoundAndEachPotPlaysThePotSound) {
    Enter();
    C_SaundMananger& sound = *C_SaundMananger::mc_this;
    // Counts the channels that are playing the slot's clip. Both are searched, so the result does
    // not depend on which one took the sound.
    auto playing = [&sound](SoundDefine slot) {
        const auto& clip = sound.m_levelsClickClip[Slot(slot)];
        int n = 0;
        for (engine::AudioSource* channel :
             {sound.mh_LevelsSaundClick_0.get(), sound.mh_LevelsSaundClick_1.get()})
            if (channel->isPlaying() && channel->clip() == clip)
                ++n;
        return n;
    };
    // With one clip shared by both slots, the counts below could not tell the move sound from the
    // pot sound.
    ASSERT_NE(sound.m_levelsClickClip[Slot(SoundDefine::Move)],
              sound.m_levelsClickClip[Slot(SoundDefine::Pots)]);
    PlaceDishes();
    EXPECT_EQ(playing(SoundDefine::Move), 1) << "the stands slide in";
    EXPECT_EQ(playing(SoundDefine::Pots), 0) << "no pot has landed";
    for (const auto& pot : stove->c_dishesPots) ASSERT_TRUE(RunUntil([&pot] { return pot->_activ; }, 600));
    C_SaundMananger::f_SaundClickDone();
    // Returns as soon as the count drops, so the sound is looked for right at the landing, while
    // it is still playing.
    Place(*stove->c_dishesPots[0]);
    EXPECT_EQ(playing(SoundDefine::Pots), 1);
}

}  // namespace

/*
 * Checks AchievementData through its own calls: process sets the progress, Claim pays out and
 * carries the surplus over, and a static event tells listeners of changes.
 */
#include "data/AchievementData.h"

#include <gtest/gtest.h>

namespace {

using Base::AchievementData;

TEST(AchievementDataTest, ClaimCarriesProgressOverAndRaisesTheLevel) {
    AchievementData a;
    a.process(999.0f);
    EXPECT_FALSE(a.canClaimp());
    EXPECT_FALSE(a.Claim().has_value());
    a.process(1500.0f);
    EXPECT_EQ(a.processComplete(), 1000);
    EXPECT_TRUE(a.canClaimp());
    const auto reward = a.Claim();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->type, Base::CurrencyType::Soft);
    EXPECT_EQ(reward->value, 2000.0f);
    // Only the goal is taken off: 1500 - 1000 leaves 500 towards level 2.
    EXPECT_EQ(a.process(), 500.0f);
    EXPECT_EQ(a.level(), 2);
}

TEST(AchievementDataTest, GoalGrowsWithTheCappedLevel) {
    AchievementData a;
    a.processStep = 250;
    a.processScale = 1.5f;
    a._level = 12;
    a.levelMax = 10;
    EXPECT_EQ(a.level(), 10);
    // 3750 is 250 * 1.5 * 10, built on the capped level; the stored 12 would add 4500.
    EXPECT_EQ(a.processComplete(), 1000 + 3750);
    EXPECT_EQ(a.reward().value, 1000.0f * 2.0f * 10.0f);
    EXPECT_FALSE(a.isLevelMax());
}

TEST(AchievementDataTest, ChangesAreAnnouncedOnce) {
    AchievementData a;
    int raised = 0;
    AchievementData::OnAchievementChanged.Add([&](AchievementData& changed) {
        EXPECT_EQ(&changed, &a);
        ++raised;
    });
    a.process(10.0f);
    a.process(10.0f);
    EXPECT_EQ(raised, 1);
    a.process(1000.0f);
    a.Claim();
    EXPECT_EQ(raised, 3);
    // The event is static and the lambda holds references to locals, so it must be emptied before
    // they go out of scope.
    AchievementData::OnAchievementChanged.Clear();
}

}  // namespace

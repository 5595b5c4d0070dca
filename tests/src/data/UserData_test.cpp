// The game's profile: skill points with their repairs and streaks, and the progress record.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/UserData.h"
#include "engine/testing/TestWorld.h"

namespace Base {
namespace {

TEST(UserData, PointsAreRepairedOnReadAndLevelPointNeverGoesBelowZero) {
    engine::testing::ScopedWorld world;
    engine::testing::LogCapture log;
    UserData u;
    EXPECT_EQ(u.winPoint(), 0.1f);
    u.winPoint(-2.0f);
    // A win point of -2 reads back as 0.1, and a lose point of 0.5 as -1, so wins always add and
    // losses always subtract.
    EXPECT_EQ(u.winPoint(), 0.1f);
    u.losePoint(0.5f);
    EXPECT_EQ(u.losePoint(), -1.0f);
    u.levelPoint(-3.0f);
    EXPECT_EQ(u.levelPoint(), 0.0f);
    u.winStreak(3);
    u.SetLevelPoint();
    // Three wins at 0.1 each, added to a level point of 0.
    EXPECT_FLOAT_EQ(u.levelPoint(), 0.3f);
    EXPECT_TRUE(log.Contains("Set Level Point: winStreak: 3 loseStreak: 0 levelPoint: 0.3"));
    u.loseStreak(2);
    // Setting a losing streak clears the winning one.
    EXPECT_EQ(u.winStreak(), 0);
    u.SetLevelPoint();
    // The loss outweighs the 0.3 held so far, so the result stops at zero.
    EXPECT_EQ(u.levelPoint(), 0.0f);
}

TEST(UserData, FreshRecordsHaveTheirCreationValues) {
    GameData g;
    EXPECT_EQ(g.userData->name, std::optional<std::string>("YOU"));
    EXPECT_TRUE(g.userData->isFirstTime());
    // A new profile sets its own scale of 2, while a bare LevelData starts at 1.
    EXPECT_EQ(g.userData->levelData->processScale, 2.0f);
    EXPECT_EQ(LevelData{}.processScale, 1.0f);
    EXPECT_TRUE(g.gameConfig->restartOnOpenGame);
    EXPECT_TRUE(g.glassDatas && g.glassDatas->empty());
}

TEST(LevelData, CapsTheLevelAndLevelsUp) {
    LevelData l;
    l.level(12);
    EXPECT_EQ(l.level(), 10);
    l.level(2);
    l.processStep = 50;
    l.processScale = 2.0f;
    EXPECT_EQ(l.processComplete(), 1200);
    l.process(1500.0f);
    EXPECT_TRUE(l.isLevelUp());
    l.LevelUp();
    EXPECT_EQ(l.level(), 3);
    // Progress beyond the goal is kept: 1500 - 1200 leaves 300 for the next level.
    EXPECT_EQ(l.process(), 300.0f);
    EXPECT_FALSE(l.isLevelMax());
}

}  // namespace
}  // namespace Base

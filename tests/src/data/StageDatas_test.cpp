/*
 * Exercises the stage catalogue: numbering, saving and restoring progress, moving between levels,
 * selection, cloning, and the tools that rename or reset entries. Most tests start from the same
 * five-level catalogue, change levels through shared pointers, call one catalogue method and
 * compare the result by pointer or field. Stages and levels are matched by id on restore, while
 * navigation follows list order. Indices passed to the helpers count from 0, but the ids and names
 * count from 1.
 */
#include "data/StageDatas.h"

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Base;

class StageDatasTest : public engine::testing::TestWorld {};
class StageLevelTest : public engine::testing::TestWorld {};
class RewardTest : public engine::testing::TestWorld {};

// Two stages of three and two levels, numbered as the catalogue numbers them.
std::shared_ptr<StageDatas> MakeCatalogue() {
    // Ids run from s1_l1 to s1_l3 and then s2_l1 and s2_l2. UpdateIndex comes last because it can
    // number only levels that are already in the lists.
    auto catalogue = std::make_shared<StageDatas>();
    catalogue->name = "StageDatas";
    const int sizes[] = {3, 2};
    for (int s = 0; s < 2; ++s) {
        auto stage = std::make_shared<Stage>();
        stage->id = "stage_" + std::to_string(s + 1);
        stage->name = "STAGE " + std::to_string(s + 1);
        for (int l = 0; l < sizes[s]; ++l) {
            auto level = std::make_shared<StageLevel>();
            level->id = "s" + std::to_string(s + 1) + "_l" + std::to_string(l + 1);
            level->name = level->id;
            stage->levels.push_back(level);
        }
        catalogue->list.push_back(stage);
    }
    catalogue->UpdateIndex();
    return catalogue;
}

// Level(c, 1, 1) is therefore s2_l2. There is no bounds check, so callers must stay within the
// three and two levels built above.
std::shared_ptr<StageLevel> Level(StageDatas& c, int stage, int level) {
    return c.list[stage]->levels[level];
}

TEST_F(StageDatasTest, NumbersLevelsAcrossStages) {
    auto c = MakeCatalogue();
    EXPECT_EQ(c->totalLevel(), 5);
    EXPECT_EQ(c->list[1]->index, 1);
    // Numbering carries on across stages: three levels come before this one, so its index is 3 and
    // not 0.
    EXPECT_EQ(Level(*c, 1, 0)->index, 3);
    EXPECT_EQ(Level(*c, 1, 1)->index, 4);
}

TEST_F(StageDatasTest, SaveAndRestoreKeepsProgressAndReopensLevelsByRank) {
    auto c = MakeCatalogue();
    c->list[0]->count = 4;
    c->list[0]->isOwner = true;
    c->list[0]->isOwnerBy = CurrencyType::Hard;
    Level(*c, 0, 0)->currentRank(2);
    Level(*c, 0, 1)->isOwnerBy = CurrencyType::Ad;
    Level(*c, 0, 0)->bestRecord = 12.5f;
    Level(*c, 0, 0)->totalWin = 3;
    Level(*c, 0, 0)->totalPlay = 7;
    Level(*c, 0, 1)->currentRank(0);
    Level(*c, 0, 1)->isUnlocked = true;  // its predecessor has a rank: stays open
    Level(*c, 0, 2)->isUnlocked = true;  // its predecessor has no rank: closed again on restore
    const auto saved = c->saveDataList();
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 2u);  // every stage, none filtered out
    ASSERT_EQ((*saved)[0]->saveLevels->size(), 3u);

    auto fresh = MakeCatalogue();
    // Every level is closed first, so one found open afterwards was opened by the restore and not
    // by its initial value.
    for (auto& stage : fresh->list) {
        for (auto& level : stage->levels) level->isUnlocked = false;
    }
    // The saved flag alone does not decide what is open: the first level of each stage opens, and
    // a later one opens only if the level before it has a rank above 0.
    fresh->UpdateFromSaveData(saved);
    EXPECT_EQ(fresh->list[0]->count, 4);
    EXPECT_TRUE(fresh->list[0]->isOwner);
    EXPECT_EQ(fresh->list[0]->isOwnerBy, CurrencyType::Hard) << "a stage paid by other means stays so";
    EXPECT_EQ(Level(*fresh, 0, 1)->isOwnerBy, CurrencyType::Ad);
    EXPECT_EQ(Level(*fresh, 0, 0)->isOwnerBy, CurrencyType::Soft);
    EXPECT_EQ(Level(*fresh, 0, 0)->currentRank(), 2);
    EXPECT_EQ(Level(*fresh, 0, 0)->bestRecord, 12.5f);
    EXPECT_EQ(Level(*fresh, 0, 0)->totalWin, 3);
    EXPECT_EQ(Level(*fresh, 0, 0)->totalPlay, 7);
    EXPECT_TRUE(Level(*fresh, 0, 0)->isUnlocked);   // first of its stage
    EXPECT_TRUE(Level(*fresh, 0, 1)->isUnlocked);   // the level before has rank 2
    EXPECT_FALSE(Level(*fresh, 0, 2)->isUnlocked);  // the level before has rank 0
    EXPECT_TRUE(Level(*fresh, 1, 0)->isUnlocked);   // first of the second stage
    EXPECT_FALSE(Level(*fresh, 1, 1)->isUnlocked);
}

TEST_F(StageDatasTest, RestoreSkipsUnknownIds) {
    auto c = MakeCatalogue();
    auto saved = c->saveDataList();
    (*saved)[0]->id = "gone";
    (*saved)[0]->count = 9;
    (*(*saved)[1]->saveLevels)[0]->id = "gone_too";
    (*(*saved)[1]->saveLevels)[0]->count = 9;
    // Neither changed id matches an entry, so both counts of 9 must be ignored without disturbing
    // the restore.
    c->UpdateFromSaveData(saved);
    EXPECT_NE(c->list[0]->count, 9);
    EXPECT_NE(Level(*c, 1, 0)->count, 9);
}

TEST_F(StageDatasTest, NextLevelRunsOnAndWraps) {
    auto c = MakeCatalogue();
    EXPECT_EQ(c->GetNextLevel(Level(*c, 0, 0)), Level(*c, 0, 1));
    // The last level of the first stage leads to the first of the second, and the very last level
    // leads back to the start.
    EXPECT_EQ(c->GetNextLevel(Level(*c, 0, 2)), Level(*c, 1, 0));
    EXPECT_EQ(c->GetNextLevel(Level(*c, 1, 1)), Level(*c, 0, 0));
    EXPECT_TRUE(log.Contains("Get Next Level: s2_l2 --> s1_l1"));
}

TEST_F(StageDatasTest, PrevLevelStaysInItsStage) {
    auto c = MakeCatalogue();
    EXPECT_EQ(c->GetPrevLevel(Level(*c, 0, 2)), Level(*c, 0, 1));
    // s1_l3 comes earlier in the catalogue, but the search does not cross into the previous stage
    // and gives null.
    EXPECT_EQ(c->GetPrevLevel(Level(*c, 1, 0)), nullptr);
    EXPECT_TRUE(log.Contains("Get Prev Level: s2_l1 --> NULL"));
}

TEST_F(StageDatasTest, ModeFiltersThePrevLevel) {
    auto c = MakeCatalogue();
    Level(*c, 0, 1)->mode = GameMode::Pvp;
    Level(*c, 0, 2)->mode = GameMode::Pvp;
    EXPECT_EQ(c->GetPrevLevel(Level(*c, 0, 2), GameMode::Pvp), Level(*c, 0, 1));
    // The level before this one was not set to Pvp, so with the filter nothing is left to return.
    EXPECT_EQ(c->GetPrevLevel(Level(*c, 0, 1), GameMode::Pvp), nullptr);
}

TEST_F(StageDatasTest, LevelByIdFallsBackToTheFirstLevel) {
    auto c = MakeCatalogue();
    EXPECT_EQ(c->GetLevelById("s2_l2"), Level(*c, 1, 1));
    EXPECT_EQ(c->GetLevelById("nope"), Level(*c, 0, 0));
    // The id exists, but that level does not have the requested mode. It counts as not found, and
    // the first level is returned.
    EXPECT_EQ(c->GetLevelById("s2_l2", GameMode::Jump), Level(*c, 0, 0));
}

TEST_F(StageDatasTest, EmptyCatalogueLookupsFailCleanly) {
    // With no stages there is no first level to wrap or fall back to, so both lookups throw,
    // whereas currentLevel reports null.
    StageDatas empty;
    auto level = std::make_shared<StageLevel>();
    EXPECT_THROW(empty.GetNextLevel(level), std::out_of_range);
    EXPECT_THROW(empty.GetLevelById("x"), std::out_of_range);
    EXPECT_EQ(empty.currentLevel(), nullptr);
}

TEST_F(StageDatasTest, SettingTheCurrentLevelMovesToItsStage) {
    auto c = MakeCatalogue();
    EXPECT_EQ(c->currentLevel(), Level(*c, 0, 0));
    // One assignment changes the current stage, marks stage and level as owned, selects the level
    // and logs the change.
    c->currentLevel(Level(*c, 1, 1));
    EXPECT_EQ(c->current(), c->list[1]);
    EXPECT_EQ(c->currentLevel(), Level(*c, 1, 1));
    EXPECT_TRUE(c->list[1]->isOwner);
    EXPECT_TRUE(Level(*c, 1, 1)->isOwner);
    EXPECT_TRUE(Level(*c, 1, 1)->isSelected);
    EXPECT_TRUE(log.Contains("StageLevelData Changed: stage_2 - s2_l2"));
}

TEST_F(StageDatasTest, StageCurrentLevelComesFromTheSelection) {
    auto c = MakeCatalogue();
    // Only the flag is set here, which shows that the stage finds its current level by looking for
    // the selected one. The setter must therefore clear the old flag, or two levels would be
    // selected.
    Level(*c, 0, 2)->isSelected = true;
    EXPECT_EQ(c->list[0]->currentLevel(), Level(*c, 0, 2));
    c->list[0]->currentLevel(Level(*c, 0, 1));
    EXPECT_FALSE(Level(*c, 0, 2)->isSelected);
    EXPECT_TRUE(Level(*c, 0, 1)->isSelected);
}

TEST_F(StageDatasTest, CloneIsIndependent) {
    auto c = MakeCatalogue();
    // Stages and levels are held by shared pointer, so the clone has to duplicate them; copying
    // the lists alone would let these edits reach the original.
    auto copy = c->Clone();
    Level(*copy, 0, 0)->count = 42;
    copy->list[1]->name = "changed";
    EXPECT_NE(Level(*c, 0, 0)->count, 42);
    EXPECT_EQ(c->list[1]->name, "STAGE 2");
}

TEST_F(StageDatasTest, AuthoringNamesAndReset) {
    auto c = MakeCatalogue();
    // The builder can be null because only the template's name is used.
    auto tmpl = std::make_shared<engine::Template>("Desert Run", nullptr);
    Level(*c, 1, 1)->objectTemplate = tmpl;
    Level(*c, 1, 1)->mode = GameMode::Destroy;
    Level(*c, 1, 1)->missions.push_back(Mission{});
    Level(*c, 1, 1)->missions.back().name = "Get Gold";
    // The level takes its name from its template, and ids are the names in lower case with
    // underscores for spaces.
    c->UpdateIdByName();
    EXPECT_EQ(c->list[1]->name, "STAGE 2");
    EXPECT_EQ(c->list[1]->id, "stage_2");
    EXPECT_EQ(Level(*c, 1, 1)->name, "Desert Run");
    EXPECT_EQ(Level(*c, 1, 1)->id, "desert_run");
    // The number is the position within the stage, counted from 1: the second level of stage 2
    // gets 002, although its catalogue index is 4.
    EXPECT_EQ(Level(*c, 1, 1)->description, "BOOMB 002");
    EXPECT_EQ(Level(*c, 0, 0)->description, "TIME 001");
    EXPECT_EQ(Level(*c, 1, 1)->missions[0].id, "get_gold");

    c->UpdateNameByIndex();
    // Replaces the template's name with stage and position. In the id, the space and the dash both
    // become underscores.
    EXPECT_EQ(Level(*c, 1, 1)->name, "TRACK 2-2");
    EXPECT_EQ(Level(*c, 1, 1)->id, "track_2_2");

    c->UnlockAll();
    EXPECT_EQ(Level(*c, 0, 2)->currentRank(), 3);
    c->ResetData();
    EXPECT_FALSE(Level(*c, 0, 2)->isUnlocked);
    EXPECT_EQ(Level(*c, 0, 2)->count, 0);
    // The name TRACK 1-1 exists only since UpdateNameByIndex, so this line was logged after that
    // call.
    EXPECT_TRUE(log.Contains("StageDatas ----- TRACK 1-1 NULL!"));
}

TEST_F(StageLevelTest, MissionAndReward) {
    StageLevel level;
    // Without missions a reward is worth 0.
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Soft), 0.0f);
    level.missions.resize(2);
    level.missions[0].target = 5;
    level.missions[1].target = 10;
    level.missions[1].rewards = {Reward{CurrencyType::Hard, 7.0f}};
    // 8 is past the target of 5 but within 10, so the second mission is picked. The pick is
    // remembered, and the GetRewardValue calls that follow read that mission's rewards.
    EXPECT_EQ(level.GetMission(8), &level.missions[1]);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Hard), 7.0f);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Soft), 0.0f);
    // 50 exceeds both targets, so the pick falls back to the first mission. Its rewards were left
    // as created, which gives 1000 Soft and 100 Level.
    EXPECT_EQ(level.GetMission(50), &level.missions[0]);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Soft), 1000.0f);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Level), 100.0f);
}

TEST_F(RewardTest, IdFromName) {
    Reward reward;
    reward.name = "Gold Coin Pack";
    EXPECT_EQ(reward.id(), "gold_coin_pack");
}

}  // namespace

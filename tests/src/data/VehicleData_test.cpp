/*
 * Checks one vehicle record held in memory: stars turned into a rank letter, upgrades looked up
 * and raised by id, and special parts changed by id. An upgrade id that is not in the list
 * resolves to the first entry, and both the lookup and the raise go through that rule.
 */
#include "data/VehicleData.h"

#include <gtest/gtest.h>

namespace {

using Base::UpgradeItem;
using Base::VehicleData;

std::shared_ptr<UpgradeItem> Upgrade(const char* id, int level, int maxLevel = 10) {
    auto u = std::make_shared<UpgradeItem>();
    u->id = id;
    u->currentLevel(level);
    u->maxLevel = maxLevel;
    return u;
}

struct RankCase {
    int star;
    const char* rank;
};

class VehicleRankTest : public testing::TestWithParam<RankCase> {};

TEST_P(VehicleRankTest, FromStars) {
    VehicleData v;
    v.star = GetParam().star;
    EXPECT_EQ(v.rank(), GetParam().rank);
    // For star 0 the answer stays "D" although three stars alone would give "A". The row that
    // starts at 3 cannot tell the two apart.
    v.star = 3;
    EXPECT_EQ(v.rank(), GetParam().rank);  // stored once computed
}

// The rows 7 and -1 lie outside the ranked stars 0 to 5 and give a dash instead of an error.
INSTANTIATE_TEST_SUITE_P(Cases, VehicleRankTest,
                         testing::Values(RankCase{0, "D"}, RankCase{1, "C"}, RankCase{2, "B"},
                                         RankCase{3, "A"}, RankCase{4, "S"}, RankCase{5, "SS"},
                                         RankCase{7, "-"}, RankCase{-1, "-"}));

TEST(VehicleDataTest, StoredRankWins) {
    VehicleData v;
    v.rank("X");
    EXPECT_EQ(v.rank(), "X");
}

TEST(VehicleDataTest, UpgradeSelectionFallsBackToTheFirst) {
    VehicleData v;
    EXPECT_EQ(v.current(), nullptr);
    v.upgrade({Upgrade("top_speed", 1), Upgrade("nitro", 10, 10)});
    EXPECT_EQ(v.GetUpgradeById("nitro"), v.upgrade()[1]);
    EXPECT_EQ(v.GetUpgradeById("wings"), v.upgrade()[0]);
    EXPECT_EQ(v.current(), v.upgrade()[0]);
    v.UpdateById("wings");  // raises the first upgrade
    EXPECT_EQ(v.upgrade()[0]->currentLevel(), 2);
    v.UpdateById("nitro");  // at its maximum: stays
    EXPECT_EQ(v.upgrade()[1]->currentLevel(), 10);
    v.Update(v.upgrade()[0]);
    EXPECT_EQ(v.upgrade()[0]->currentLevel(), 3);
}

TEST(VehicleDataTest, PartsAndIds) {
    VehicleData v;
    EXPECT_TRUE(v.specialList().empty());
    // With an empty part list there is nothing to change and the result is null; the same call
    // succeeds once a "wheel" entry exists.
    EXPECT_EQ(v.SetSpecialItem("wheel", "Big"), nullptr);
    v.specialList({std::make_shared<Base::SpecialItem>(Base::SpecialItem{"wheel", "Small"})});
    EXPECT_EQ(v.SetSpecialItem("wheel", "Big")->templateName, "Big");
    v.upgrade({Upgrade("", 0)});
    // The trailing tab is dropped and the inner space becomes an underscore.
    v.upgrade()[0]->name = "Top Speed\t";
    v.UpdateItemUpdateIdByName();
    EXPECT_EQ(v.upgrade()[0]->id, "top_speed");
}

}  // namespace

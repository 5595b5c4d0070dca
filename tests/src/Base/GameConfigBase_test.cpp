// The configuration record's defaults and its four repairing getters.
#include <gtest/gtest.h>

#include <functional>

#include "Base/GameConfigBase.h"

namespace Base {
namespace {

TEST(GameConfigBase, HasItsDefaults) {
    GameConfigBase c;
    EXPECT_EQ(c.timePlayToShowAd(), 15.0f);
    // The negative default comes back unchanged; this getter does not repair negatives as the four
    // integer ones below do.
    EXPECT_EQ(c.timePlayToShowAdReduce(), -5.0f);
    EXPECT_EQ(c.timeToWaitOpenAd(), 3.5f);
    EXPECT_EQ(c.timePlayToShowOpenAd(), 5.0f);
    EXPECT_EQ(c.adShowFromLevel(), 1);
    EXPECT_EQ(c.bundleVersion, 999999999);
    EXPECT_EQ(c.reviceCountMax(), 3);
    // The flags are joined into one check, so a failure says that one of them is on but not which.
    EXPECT_FALSE(c.adUseBackup || c.adUseBackupRewardInter || c.adUseBackupBannerInter || c.adUseOpenBackup ||
                 c.adUseNative || c.adUseInPlay || c.forceInterToReward || c.forceRewardToInter ||
                 c.forceInterEverywhere);
}

// Gives one property through its setter, its getter and its raw field. The stored function reads
// the field directly, because the getter would repair the value while looking at it. The get
// function needs a non-const config since the getter writes the repair back.
struct RepairCase {
    const char* name;
    std::function<void(GameConfigBase&, std::int32_t)> set;
    std::function<std::int32_t(GameConfigBase&)> get;
    std::function<std::int32_t(const GameConfigBase&)> stored;
    // What the getter puts in place of a negative value; it differs between properties.
    std::int32_t repaired;
};

class GameConfigRepair : public testing::TestWithParam<RepairCase> {};

TEST_P(GameConfigRepair, ANegativeValueIsRepairedStoredAndReturned) {
    const auto& c = GetParam();
    GameConfigBase config;
    // For reviceCountDown the field holds -3 after the setter, the getter returns 5, and the field
    // then holds 5 too. The repair is therefore permanent, not worked out anew on each read.
    c.set(config, -3);
    EXPECT_EQ(c.stored(config), -3) << "setters store any value";
    EXPECT_EQ(c.get(config), c.repaired);
    EXPECT_EQ(c.stored(config), c.repaired);
    // Zero is the lowest accepted value and stays 0 even where a negative would become 5 or 2.
    c.set(config, 0);
    EXPECT_EQ(c.get(config), 0);
    c.set(config, 17);
    EXPECT_EQ(c.get(config), 17);
}

// Setter and getter share one name, so the lambdas pick the overload by the arguments they pass.
INSTANTIATE_TEST_SUITE_P(
    Getters, GameConfigRepair,
    testing::Values(
        RepairCase{"adShowFromLevel", [](GameConfigBase& c, std::int32_t v) { c.adShowFromLevel(v); },
                   [](GameConfigBase& c) { return c.adShowFromLevel(); },
                   [](const GameConfigBase& c) { return c._adShowFromLevel; }, 0},
        RepairCase{"reviceCountDown", [](GameConfigBase& c, std::int32_t v) { c.reviceCountDown(v); },
                   [](GameConfigBase& c) { return c.reviceCountDown(); },
                   [](const GameConfigBase& c) { return c._reviceCountDown; }, 5},
        RepairCase{"reviceCountMax", [](GameConfigBase& c, std::int32_t v) { c.reviceCountMax(v); },
                   [](GameConfigBase& c) { return c.reviceCountMax(); },
                   [](const GameConfigBase& c) { return c._reviceCountMax; }, 0},
        RepairCase{"reviceNoThankCountDown",
                   [](GameConfigBase& c, std::int32_t v) { c.reviceNoThankCountDown(v); },
                   [](GameConfigBase& c) { return c.reviceNoThankCountDown(); },
                   [](const GameConfigBase& c) { return c._reviceNoThankCountDown; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Base

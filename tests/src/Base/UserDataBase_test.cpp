// The profile's setters: floors, equal values ignored, one user property per change, the
// currency sums and callbacks, and the A/B group that never changes once stored.
#include <gtest/gtest.h>

#include <functional>

#include "Base/UserDataBase.h"
#include "engine/testing/TestWorld.h"

namespace Base {
namespace {

class UserDataBaseTest : public engine::testing::TestWorld {
protected:
    // Without a live analytics service each sent property is dropped with this warning.
    int Sent() const { return log.Count("[Firebase] NULL", engine::LogLevel::Warning); }
    UserDataBase user;
};

struct CounterCase {
    const char* name;
    std::function<void(UserDataBase&, std::int64_t)> set;
    std::function<std::int64_t(const UserDataBase&)> get;
    std::int64_t floor;  // values below it are ignored
};

class UserDataBaseCounter : public UserDataBaseTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(UserDataBaseCounter, StoresChangesAboveItsFloorAndSendsOnePropertyEach) {
    const auto& c = GetParam();
    c.set(user, c.floor + 4);
    EXPECT_EQ(c.get(user), c.floor + 4);
    EXPECT_EQ(Sent(), 1);
    c.set(user, c.floor + 4);  // equal: nothing
    c.set(user, c.floor - 1);  // below the floor: nothing
    c.set(user, -4);
    EXPECT_EQ(c.get(user), c.floor + 4);
    EXPECT_EQ(Sent(), 1);
    c.set(user, c.floor);
    EXPECT_EQ(c.get(user), c.floor);
    EXPECT_EQ(Sent(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, UserDataBaseCounter,
    testing::Values(
        CounterCase{"session",
                    [](UserDataBase& u, std::int64_t v) { u.session(static_cast<std::int32_t>(v)); },
                    [](const UserDataBase& u) -> std::int64_t { return u.session(); }, 1},
        CounterCase{"totalPlay", [](UserDataBase& u, std::int64_t v) { u.totalPlay(v); },
                    [](const UserDataBase& u) { return u.totalPlay(); }, 1},
        CounterCase{"totalTimePlay", [](UserDataBase& u, std::int64_t v) { u.totalTimePlay(v); },
                    [](const UserDataBase& u) { return u.totalTimePlay(); }, 1},
        CounterCase{"adInterstitial", [](UserDataBase& u, std::int64_t v) { u.adInterstitial(v); },
                    [](const UserDataBase& u) { return u.adInterstitial(); }, 1},
        CounterCase{"adRewarded", [](UserDataBase& u, std::int64_t v) { u.adRewarded(v); },
                    [](const UserDataBase& u) { return u.adRewarded(); }, 1},
        CounterCase{"adBanner", [](UserDataBase& u, std::int64_t v) { u.adBanner(v); },
                    [](const UserDataBase& u) { return u.adBanner(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataBaseTest, VersionsTakeAnyChangedValue) {
    user.versionInstall(-5);
    user.versionCurrent(142);
    user.versionCurrent(142);
    EXPECT_EQ(user.versionInstall(), -5);
    EXPECT_EQ(user.versionCurrent(), 142);
    EXPECT_EQ(Sent(), 2);
}

TEST_F(UserDataBaseTest, VipAndRemovedAdsRaiseTheirCallbackOncePerChange) {
    std::vector<bool> vip, removed;
    UserDataBase::OnVIPChanged += [&](bool v) { vip.push_back(v); };
    UserDataBase::OnRemovedAdsChanged += [&](bool v) { removed.push_back(v); };
    user.isVIP(true);
    user.isVIP(true);
    user.isRemovedAds(true);
    user.isRemovedAds(false);
    user.isNew(true);
    EXPECT_EQ(vip, std::vector<bool>{true});
    EXPECT_EQ(removed, (std::vector<bool>{true, false}));
    EXPECT_EQ(Sent(), 4);
    UserDataBase::OnVIPChanged.Clear();
    UserDataBase::OnRemovedAdsChanged.Clear();
}

TEST_F(UserDataBaseTest, CurrencyChangesAddToTheSpendOrEarnSum) {
    std::vector<std::pair<int, int>> changes;
    UserDataBase::OnHardCurrencyChanged +=
        [&](int changed, int total) { changes.emplace_back(changed, total); };
    user.totalHardCurrency(10);
    user.totalHardCurrency(4);
    user.totalHardCurrency(9);
    user.totalHardCurrency(9);
    EXPECT_EQ(user.totalHardCurrency(), 9);
    EXPECT_EQ(user.totalHardEarn(), 15);
    EXPECT_EQ(user.totalHardSpend(), 6);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{10, 10}, {6, 4}, {5, 9}}));
    EXPECT_EQ(Sent(), 6) << "a sum and the total per change";
    user.totalSoftCurrency(3);
    EXPECT_EQ(user.totalSoftEarn(), 3);
    EXPECT_EQ(user.totalHardEarn(), 15);
    UserDataBase::OnHardCurrencyChanged.Clear();
}

TEST_F(UserDataBaseTest, AbTestingGroupIsDrawnOnceAndNeverChanges) {
    auto group = user.abTesting();
    ASSERT_TRUE(group);
    EXPECT_TRUE(*group == "A" || *group == "B" || *group == "C");
    EXPECT_EQ(Sent(), 1);
    user.abTesting(std::string(*group == "A" ? "B" : "A"));
    EXPECT_EQ(user.abTesting(), group);
    EXPECT_EQ(Sent(), 1);

    UserDataBase fresh;
    fresh.abTesting(std::string(""));
    fresh.abTesting(std::nullopt);
    fresh.abTesting(std::string("C"));
    EXPECT_EQ(fresh.abTesting(), std::optional<std::string>("C"));
}

}  // namespace
}  // namespace Base

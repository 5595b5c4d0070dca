// The profile's setters against a live analytics service: floors, equal values ignored, one user property
// per change with its title and value, the currency sums and callbacks, and the A/B group that never changes
// once stored.
#include <gtest/gtest.h>

#include <functional>

#include "../analytics/FirebaseFixture.h"
#include "Base/UserDataBase.h"

namespace Base {
namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

// Gives each test a fresh profile with analytics already running. If the start fails, the
// assertion in SetUp keeps the test body from running against a dead service.
class UserDataBaseTest : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        StartAll();
        ASSERT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
        // Start-up may send properties of its own, so their number is noted last and Sent skips
        // that many.
        before_ = firebase::analytics::sim::UserProperties().size();
    }
    // The user properties sent since the test started, in order.
    Props Sent() const {
        // Relies on the simulated service only appending to its list; the copy keeps both
        // iterators on the same container.
        const Props all = firebase::analytics::sim::UserProperties();
        return Props(all.begin() + static_cast<std::ptrdiff_t>(before_), all.end());
    }
    UserDataBase user;

private:
    std::size_t before_ = 0;
};

// One row per counter: the property title expected at the service and a setter and getter that
// hide the different method names behind one 64-bit signature.
struct CounterCase {
    const char* name;
    const char* title;
    std::function<void(UserDataBase&, std::int64_t)> set;
    std::function<std::int64_t(const UserDataBase&)> get;
    std::int64_t floor;  // values below it are ignored
};

class UserDataBaseCounter : public UserDataBaseTest, public testing::WithParamInterface<CounterCase> {};

// With a floor of 1, 5 is stored and sent, then 5 again, 0 and -4 are ignored without a property.
// The floor itself is accepted, so 1 replaces 5: a counter may go down as long as it stays at or
// above its floor.
TEST_P(UserDataBaseCounter, StoresChangesAboveItsFloorAndSendsOnePropertyEach) {
    const auto& c = GetParam();
    const std::string high = std::to_string(c.floor + 4), low = std::to_string(c.floor);
    c.set(user, c.floor + 4);
    EXPECT_EQ(c.get(user), c.floor + 4);
    EXPECT_EQ(Sent(), (Props{{c.title, high}}));
    c.set(user, c.floor + 4);  // equal: nothing
    c.set(user, c.floor - 1);  // below the floor: nothing
    c.set(user, -4);
    EXPECT_EQ(c.get(user), c.floor + 4);
    EXPECT_EQ(Sent().size(), 1u);
    c.set(user, c.floor);
    EXPECT_EQ(c.get(user), c.floor);
    EXPECT_EQ(Sent(), (Props{{c.title, high}, {c.title, low}}));
}

// The name field becomes the test's suffix, so it must be unique and hold only characters allowed
// in a test name. The session setter takes 32 bits, hence its cast.
INSTANTIATE_TEST_SUITE_P(
    Setters, UserDataBaseCounter,
    testing::Values(
        CounterCase{"session", "session",
                    [](UserDataBase& u, std::int64_t v) { u.session(static_cast<std::int32_t>(v)); },
                    [](const UserDataBase& u) -> std::int64_t { return u.session(); }, 1},
        CounterCase{"totalPlay", "total_play", [](UserDataBase& u, std::int64_t v) { u.totalPlay(v); },
                    [](const UserDataBase& u) { return u.totalPlay(); }, 1},
        CounterCase{"totalTimePlay", "total_timeplay",
                    [](UserDataBase& u, std::int64_t v) { u.totalTimePlay(v); },
                    [](const UserDataBase& u) { return u.totalTimePlay(); }, 1},
        CounterCase{"adInterstitial", "ad_interstitial",
                    [](UserDataBase& u, std::int64_t v) { u.adInterstitial(v); },
                    [](const UserDataBase& u) { return u.adInterstitial(); }, 1},
        CounterCase{"adRewarded", "ad_rewarded", [](UserDataBase& u, std::int64_t v) { u.adRewarded(v); },
                    [](const UserDataBase& u) { return u.adRewarded(); }, 1},
        CounterCase{"adBanner", "ad_banner", [](UserDataBase& u, std::int64_t v) { u.adBanner(v); },
                    [](const UserDataBase& u) { return u.adBanner(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Versions have no floor, so -5 is stored. Repeating 142 sends nothing.
TEST_F(UserDataBaseTest, VersionsTakeAnyChangedValue) {
    user.versionInstall(-5);
    user.versionCurrent(142);
    user.versionCurrent(142);
    EXPECT_EQ(user.versionInstall(), -5);
    EXPECT_EQ(user.versionCurrent(), 142);
    EXPECT_EQ(Sent(), (Props{{"version_install", "-5"}, {"version_current", "142"}}));
}

TEST_F(UserDataBaseTest, VipAndRemovedAdsRaiseTheirCallbackOncePerChange) {
    std::vector<bool> vip, removed;
    // The callbacks are static and these handlers capture local vectors by reference, so they must
    // be cleared before the test returns, or a later change would write to dead objects. The
    // checks use EXPECT, which carries on after a failure and still reaches the Clear calls.
    UserDataBase::OnVIPChanged += [&](bool v) { vip.push_back(v); };
    UserDataBase::OnRemovedAdsChanged += [&](bool v) { removed.push_back(v); };
    user.isVIP(true);
    user.isVIP(true);
    user.isRemovedAds(true);
    user.isRemovedAds(false);
    user.isNew(true);
    EXPECT_EQ(vip, std::vector<bool>{true});
    EXPECT_EQ(removed, (std::vector<bool>{true, false}));
    // Flags are sent as capitalised words, True and False.
    EXPECT_EQ(Sent(), (Props{{"is_vip", "True"},
                             {"is_removed_ads", "True"},
                             {"is_removed_ads", "False"},
                             {"is_new", "True"}}));
    UserDataBase::OnVIPChanged.Clear();
    UserDataBase::OnRemovedAdsChanged.Clear();
}

TEST_F(UserDataBaseTest, CurrencyChangesAddToTheSpendOrEarnSum) {
    std::vector<std::pair<int, int>> changes;
    UserDataBase::OnHardCurrencyChanged +=
        [&](int changed, int total) { changes.emplace_back(changed, total); };
    // From 0, going to 10 earns 10, dropping to 4 spends 6, and rising to 9 earns 5 more, for sums
    // of 15 earned and 6 spent. Setting 9 again changes nothing.
    user.totalHardCurrency(10);
    user.totalHardCurrency(4);
    user.totalHardCurrency(9);
    user.totalHardCurrency(9);
    EXPECT_EQ(user.totalHardCurrency(), 9);
    EXPECT_EQ(user.totalHardEarn(), 15);
    EXPECT_EQ(user.totalHardSpend(), 6);
    // The first number is the size of the change without a sign: the drop from 10 to 4 arrives as
    // 6, so a listener needs the total to tell spending from earning.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{10, 10}, {6, 4}, {5, 9}}));
    // Soft currency keeps its own sums; the hard ones must not move.
    user.totalSoftCurrency(3);
    EXPECT_EQ(user.totalSoftEarn(), 3);
    EXPECT_EQ(user.totalHardEarn(), 15);
    // The sums, not the differences, and the total after each.
    EXPECT_EQ(Sent(), (Props{{"hard_currency_earn", "10"},
                             {"hard_currency", "10"},
                             {"hard_currency_spend", "6"},
                             {"hard_currency", "4"},
                             {"hard_currency_earn", "15"},
                             {"hard_currency", "9"},
                             {"soft_currency_earn", "3"},
                             {"soft_currency", "3"}}));
    UserDataBase::OnHardCurrencyChanged.Clear();
}

TEST_F(UserDataBaseTest, AbTestingGroupIsDrawnOnceAndNeverChanges) {
    // Reading is not passive here: with no group stored, the first read draws one, stores it and
    // sends it.
    auto group = user.abTesting();
    ASSERT_TRUE(group);
    EXPECT_TRUE(*group == "A" || *group == "B" || *group == "C");
    EXPECT_EQ(Sent(), (Props{{"ab_testing", *group}}));
    // Picks a group that differs from the drawn one, so an accepted overwrite could not go
    // unnoticed.
    user.abTesting(std::string(*group == "A" ? "B" : "A"));
    EXPECT_EQ(user.abTesting(), group);
    EXPECT_EQ(Sent().size(), 1u);

    // Empty and absent values do not count as a stored group, so C is still accepted after them.
    // The group must not be read before that, since a read would draw one and lock it.
    UserDataBase fresh;
    fresh.abTesting(std::string(""));
    fresh.abTesting(std::nullopt);
    fresh.abTesting(std::string("C"));
    EXPECT_EQ(fresh.abTesting(), std::optional<std::string>("C"));
}

}  // namespace
}  // namespace Base

// A launch past the age gate, as the player meets the ads on the loading screen: the ads SDK's start that
// never answers, the open interstitial's tiers and waits, its count, and the game's banner after the
// hand-over.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "HouseFixture.h"
#include "admob/Sim.h"
#include "ads/startup/AdsSplash.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "firebase/Journal.h"
#include "scenes/select/SelectScene.h"

namespace {

using Base::Ads::AdsSplash;
constexpr int kFramesPerSecond = 64;
constexpr const char* kHigh = "house-android/interstitial-open-high";
constexpr const char* kMedium = "house-android/interstitial-open-medium";
constexpr const char* kAll = "house-android/interstitial-open-all";

// The age gate was passed on an earlier launch; the open interstitial is still due.
class OpenAdsLaunch : public HouseTest {
protected:
    void SetUp() override {
        LaunchStartUp([this](admob::sim::Settings& s) { Script(s); });
    }
    void Seed() override { engine::prefs().SetInt(AdsSplash::kShowBannerKey, 1); }
    virtual void Script(admob::sim::Settings&) {}

    static std::size_t LoadsOf(const std::string& unit) {
        std::size_t n = 0;
        for (const auto& e : firebase::sim::Journal::Find("admob.interstitial.Load"))
            n += e.args.find("\"" + unit + "\"") != std::string::npos;
        return n;
    }
    static std::size_t GameBannerLoads() {
        std::size_t n = 0;
        for (const auto& e : firebase::sim::Journal::Find("admob.banner.Load"))
            n += e.args.find("\"house-android/banner\"") != std::string::npos;
        return n;
    }
    AdsSplash* splash() { return engine::FindObjectOfType<AdsSplash>(); }
    bool InSelection() { return world().scenes().GetActiveScene().name() == scenes::kSelectSceneName; }
    bool RunSeconds(float seconds, const std::function<bool()>& until) {
        return RunUntil(until, static_cast<int>(seconds * kFramesPerSecond));
    }
    // The player has seen an interstitial before this launch (set before the open-ad wait is chosen).
    void HasSeenAnInterstitial() {
        ASSERT_TRUE(RunSeconds(5, [] { return Base::DataManager::IsLoaded; }));
        Base::DataManager::UserData->adInterstitial(1);
    }
};

// --- Tiers ---------------------------------------------------------------------------------------------

struct TierCase {
    const char* name;
    std::set<std::string> failing;      // units without an ad
    std::set<std::string> neverAnswer;  // units whose load never answers
    bool seenBefore;                    // the player has completed an interstitial
    std::size_t high, medium, all;      // loads of each tier
    const char* timeOutLine;            // the view's time-out line, or none
    int shownCount;                     // "isShowInterstitial" after the launch
};

class OpenInterTiers : public OpenAdsLaunch, public ::testing::WithParamInterface<TierCase> {
protected:
    void Script(admob::sim::Settings& s) override {
        s.failingUnits = GetParam().failing;
        s.neverAnswerUnits = GetParam().neverAnswer;
    }
};

TEST_P(OpenInterTiers, OnlyATierWithoutAnAdLeadsToTheNext) {
    const TierCase& c = GetParam();
    if (c.seenBefore)
        HasSeenAnInterstitial();
    ASSERT_TRUE(RunSeconds(60, [this] { return InSelection(); }));
    EXPECT_EQ(LoadsOf(kHigh), c.high);
    EXPECT_EQ(LoadsOf(kMedium), c.medium);
    EXPECT_EQ(LoadsOf(kAll), c.all);
    if (c.timeOutLine)
        EXPECT_TRUE(log.Contains(c.timeOutLine)) << "the wait of this player";
    else
        EXPECT_FALSE(log.Contains("AdRequest: TIME OUT in"));
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kShowInterstitialKey), c.shownCount);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, OpenInterTiers,
    ::testing::Values(
        TierCase{"HighFills", {}, {}, false, 1, 0, 0, nullptr, 1},
        TierCase{"HighEmpty", {kHigh}, {}, false, 1, 1, 0, nullptr, 1},
        TierCase{"HighAndMediumEmpty", {kHigh, kMedium}, {}, false, 1, 1, 1, nullptr, 1},
        TierCase{"NoneFills", {kHigh, kMedium, kAll}, {}, false, 1, 1, 1, nullptr, 0},
        // A time-out ends the tiering; a new player waits twice the configured 3.5 s.
        TierCase{"HighTimesOutForANewPlayer", {}, {kHigh}, false, 1, 0, 0, "AdRequest: TIME OUT in 7.00", 0},
        TierCase{"HighTimesOutAfterASeenAd", {}, {kHigh}, true, 1, 0, 0, "AdRequest: TIME OUT in 3.50", 0},
        TierCase{"MediumTimesOut", {kHigh}, {kMedium}, false, 1, 1, 0, "AdRequest: TIME OUT in 7.00", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A remote unit stands in for the first tier only; the later tiers keep the settings' units.
class RemoteOpenUnit : public OpenAdsLaunch {
protected:
    void Seed() override {
        OpenAdsLaunch::Seed();
        std::ofstream(dataPath() / "remote_config.json") << R"({"adInterOpenUnitId": "remote/inter-open"})";
    }
    void Script(admob::sim::Settings& s) override { s.failingUnits = {"remote/inter-open"}; }
};

TEST_F(RemoteOpenUnit, ARemoteUnitTakesTheFirstTierAndTheNextTierKeepsItsOwn) {
    ASSERT_TRUE(RunSeconds(60, [this] { return InSelection(); }));
    EXPECT_EQ(LoadsOf("remote/inter-open"), 1u);
    EXPECT_EQ(LoadsOf(kHigh), 0u);
    EXPECT_EQ(LoadsOf(kMedium), 1u);
    EXPECT_EQ(LoadsOf(kAll), 0u);
}

// --- The count of shown open interstitials ---------------------------------------------------------------

class OpenInterFailingShow : public OpenAdsLaunch {
protected:
    void Script(admob::sim::Settings& s) override { s.of(admob::Format::Interstitial).failShow = true; }
};

TEST_F(OpenInterFailingShow, AnAdThatFailsToOpenIsNotCountedAndTheGameGoesOn) {
    ASSERT_TRUE(RunSeconds(60, [this] { return InSelection(); }));
    EXPECT_EQ(LoadsOf(kHigh), 1u);
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kShowInterstitialKey), 0);
    EXPECT_FLOAT_EQ(world().time().scale, 1.0f) << "not left paused";
}

// --- The ads SDK's start --------------------------------------------------------------------------------

class SdkNeverAnswers : public OpenAdsLaunch {
protected:
    void Script(admob::sim::Settings& s) override { s.initNever = true; }
};

TEST_F(SdkNeverAnswers, TheStartUpWaitsTwoAndAHalfSecondsForItAndReachesTheHouse) {
    ASSERT_TRUE(RunSeconds(10, [this] { return splash()->textStatus->text() == "Admob initialize..."; }));
    const float asked = world().time().time;
    ASSERT_TRUE(
        RunSeconds(10, [this] { return splash()->textStatus->text() == "Firebase Manager initialize..."; }));
    EXPECT_NEAR(world().time().time - asked, 2.5f, 1.5f / kFramesPerSecond);
    ASSERT_TRUE(RunSeconds(60, [this] { return InSelection(); }));
    RunFrame();
    TapUi("Canvas/Card_Panda");
    EXPECT_TRUE(RunSeconds(
        20, [] { return engine::scenes().GetActiveScene().name() == "Game" && C_GameMananger::mc_this; }));
}

// --- The game's banner ----------------------------------------------------------------------------------

class BannerAfterStartUp : public OpenAdsLaunch {};

TEST_F(BannerAfterStartUp, TheBannerStartsOnceWhenTheStartUpSceneGoes) {
    std::size_t duringStartUp = 0;
    ASSERT_TRUE(RunSeconds(60, [&] {
        if (splash())
            duringStartUp = GameBannerLoads();
        return !splash();
    }));
    EXPECT_EQ(duringStartUp, 0u) << "no banner over the loading screen";
    RunSeconds(5, [] { return false; });
    EXPECT_TRUE(InSelection());
    EXPECT_EQ(GameBannerLoads(), 1u);
}

}  // namespace

// How a full-screen ad ends for the player: the game is running again after every end, a close moves the
// pacing clock, and failing loads of the rewarded formats retry on their own clocks and units.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace {

class FullScreenEndsTest : public AdsFixture {
public:
    void SetUp() override {
        AdsFixture::SetUp();
        InitAds();
        admob().RewardInterInit();
        RunFrames(3);
    }
    static std::vector<std::string> LoadedUnits(const char* format) {
        std::vector<std::string> units;
        for (const auto& e : firebase::sim::Journal::Find(std::string("admob.") + format + ".Load"))
            units.push_back(nlohmann::json::parse(e.args).at("unit").get<std::string>());
        return units;
    }
    static float Seconds() { return engine::time().time; }
};

// Each way an ad leaves the screen gives the player back a running game with its sound.
TEST_F(FullScreenEndsTest, EveryEndOfAFullScreenAdResumesTimeAndAudio) {
    struct Case {
        const char* what;
        void (*script)(admob::sim::Settings&);
        void (*request)(FullScreenEndsTest&);
        bool reward;
        bool fails;  // the show fails: the pause may be undone within the frame it came in
    };
    const Case cases[] = {
        {"interstitial closed", [](admob::sim::Settings&) {}, [](FullScreenEndsTest& t) { t.Interstitial(); },
         false, false},
        {"interstitial failing to show",
         [](admob::sim::Settings& s) { s.of(admob::Format::Interstitial).failShow = true; },
         [](FullScreenEndsTest& t) { t.Interstitial(); }, false, true},
        {"rewarded closed with its reward", [](admob::sim::Settings&) {},
         [](FullScreenEndsTest& t) { t.Reward(); }, true, false},
        {"rewarded closed without reward", [](admob::sim::Settings&) {},
         [](FullScreenEndsTest& t) { t.Reward(); }, false, false},
        {"rewarded failing to show",
         [](admob::sim::Settings& s) { s.of(admob::Format::Rewarded).failShow = true; },
         [](FullScreenEndsTest& t) { t.Reward(); }, false, true},
        {"rewarded interstitial closed with its reward", [](admob::sim::Settings&) {},
         [](FullScreenEndsTest& t) {
             t.admob().ShowRewardedInterstitial(t.caller->Callback(), "DressingReward", "hat");
         },
         true, false},
        {"rewarded interstitial closed without reward", [](admob::sim::Settings&) {},
         [](FullScreenEndsTest& t) {
             t.admob().ShowRewardedInterstitial(t.caller->Callback(), "DressingReward", "hat");
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script([&](admob::sim::Settings& s) {
            for (auto& f : s.formats) f.failShow = false;
            c.script(s);
        });
        RunFrames(3);
        AdsManager::lastTimeShowAd = engine::clock().Now().AddSeconds(-100.0);
        AdsManager::LastAdEvent = AdEvent::None;
        caller->answers.clear();
        c.request(*this);
        if (!c.fails) {
            // The game pauses just before the ad goes up (a quarter or half a second after the request).
            ASSERT_TRUE(RunUntil([] { return engine::time().scale == 0.0f; }, 120));
            EXPECT_TRUE(engine::AudioPaused());
        }
        RunFrames(50);
        admob::sim::CloseShowing(c.reward);
        RunFrames(3);
        EXPECT_FALSE(caller->answers.empty());
        EXPECT_FLOAT_EQ(engine::time().scale, 1.0f);
        EXPECT_FALSE(engine::AudioPaused());
        RunFrames(5);  // the reload after the end answers at once
    }
}

// A close without an impression still counts for pacing: the next request waits its 15 s from the close.
TEST_F(FullScreenEndsTest, ACloseMovesThePacingClock) {
    Script([](admob::sim::Settings& s) { s.recordImpression = false; });
    Interstitial();
    ASSERT_TRUE(RunUntil([] { return admob::sim::Showing().has_value(); }, 120));
    engine::clock().Freeze(engine::clock().Now().AddSeconds(40.0));
    admob::sim::CloseShowing(false);
    RunFrames(3);
    ASSERT_TRUE(AdsManager::lastTimeShowAd.has_value());
    EXPECT_EQ(*AdsManager::lastTimeShowAd, engine::clock().Now());
    engine::clock().Freeze(engine::clock().Now().AddSeconds(14.0));
    EXPECT_FALSE(AdsManager::IsTimeToShowAds());
    engine::clock().Freeze(engine::clock().Now().AddSeconds(1.0));
    EXPECT_TRUE(AdsManager::IsTimeToShowAds());
}

class FormatReloadTest : public AdsFixture {
public:
    static std::vector<std::string> LoadedUnits(const char* format) {
        return FullScreenEndsTest::LoadedUnits(format);
    }
    static float Seconds() { return engine::time().time; }
    // Runs to each time and checks how many loads the format has asked for by then.
    void ExpectLoadsAt(const char* format, std::initializer_list<std::pair<float, std::size_t>> steps) {
        for (const auto& [at, loads] : steps) {
            RunUntil([at = at] { return Seconds() >= at; }, 64 * 200);
            EXPECT_EQ(Loads(format), loads) << format << " at " << at << " s";
        }
    }
};

// Rewarded ids rotate on every failure and the retries stop after three.
TEST_F(FormatReloadTest, FailingRewardedLoadsRotateTheUnitsAndRetryThreeTimes) {
    settings->ADMOB_Android.rewaredUnitId = "r1|r2|r3";
    Script([](admob::sim::Settings& s) { s.failingUnits = {"r1", "r2", "r3"}; });
    admob().RewardInit();
    RunFrame();
    EXPECT_EQ(log.Count("RewardedAd UnitId MULTI"), 1);
    ExpectLoadsAt("rewarded",
                  {{4.9f, 1}, {5.1f, 2}, {14.9f, 2}, {15.2f, 3}, {29.9f, 3}, {30.3f, 4}, {90.0f, 4}});
    EXPECT_EQ(LoadedUnits("rewarded"), (std::vector<std::string>{"r1", "r2", "r3", "r1"}));
    EXPECT_EQ(CountEvent("ad_error_reward_loadnotavaiable"), 4);
}

// The rewarded interstitial waits 15 s, then 30 s, then 45 s before its reloads.
TEST_F(FormatReloadTest, FailingRewardedInterstitialLoadsRetryAfterFifteenThirtyAndFortyFiveSeconds) {
    Script([](admob::sim::Settings& s) { s.failingUnits = {"unit/reward-inter"}; });
    admob().RewardInterInit();
    RunFrame();
    ExpectLoadsAt("rewardedInterstitial",
                  {{14.9f, 1}, {15.1f, 2}, {44.9f, 2}, {45.2f, 3}, {89.9f, 3}, {90.3f, 4}, {200.0f, 4}});
}

}  // namespace

// The AdMob adapter: its start, reloads with unit rotation, the running load, and the paid-value report.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

class AdmobHelperTest : public AdsFixture {
public:
    // The units the SDK was asked to load for a format, in order.
    static std::vector<std::string> LoadedUnits(const char* format) {
        std::vector<std::string> units;
        for (const auto& e : firebase::sim::Journal::Find(std::string("admob.") + format + ".Load")) {
            units.push_back(nlohmann::json::parse(e.args).at("unit").get<std::string>());
        }
        return units;
    }
    static float Seconds() { return engine::time().time; }
};

// A behaviour, so that engine::Bind has an object to tie the action to; counting runs rather than
// setting a flag shows a second run.
class DoneCounter : public engine::Behaviour {
public:
    void Done() { ++runs; }
    int runs = 0;
};

TEST_F(AdmobHelperTest, TheStartRunsItsDoneActionOnTheAnswerAndAgainWhenItsWaitEnds) {
    auto& counter = Make("Counter").AddComponent<DoneCounter>();
    auto handle =
        admob().StartRoutine(admob().DOInit(engine::Bind(&counter, &DoneCounter::Done), false, true));
    ASSERT_TRUE(RunUntil([&] { return !handle.running(); }, 400));
    EXPECT_TRUE(admob().IsInit);
    // One run comes with the SDK's answer and one when the routine's own wait ends, so a done
    // action has to bear being run twice.
    EXPECT_EQ(counter.runs, 2);
    EXPECT_EQ(firebase::sim::Journal::Count("admob.DisableMediationInitialization"), 1u);

    // Once started, a later run loads nothing unless asked and runs its action once.
    auto again = admob().StartRoutine(admob().DOInit(engine::Bind(&counter, &DoneCounter::Done)));
    // Finished inside StartRoutine, without a frame: there is no wait once the SDK has started.
    EXPECT_FALSE(again.running());
    EXPECT_EQ(counter.runs, 3);
    EXPECT_EQ(firebase::sim::Journal::Count("admob.Initialize"), 1u);
}

TEST_F(AdmobHelperTest, AStartThatNeverAnswersEndsAfterThreeSecondsWithItsActionRunOnce) {
    Script([](admob::sim::Settings& s) { s.initNever = true; });
    auto& counter = Make("Counter").AddComponent<DoneCounter>();
    auto handle = admob().StartRoutine(admob().DOInit(engine::Bind(&counter, &DoneCounter::Done), true));
    // 180 frames stop just short of the three seconds, and at most 30 more bring the end.
    RunFrames(180);
    EXPECT_TRUE(handle.running());
    ASSERT_TRUE(RunUntil([&] { return !handle.running(); }, 30));
    EXPECT_NEAR(Seconds(), 3.0f, 0.05f);
    EXPECT_FALSE(admob().IsInit);
    EXPECT_EQ(counter.runs, 1);
    RunFrames(200);
    EXPECT_EQ(Loads("interstitial"), 0u);  // loading waits for the SDK's answer
}

// Each failure moves to the next id and the index wraps: u1, u2, u3, u1. The waits add up, so the
// reloads fall at 5, 5 + 10 = 15 and 15 + 15 = 30 seconds, and the steps sample just before and
// just after each.
TEST_F(AdmobHelperTest, FailingLoadsRotateTheUnitsAndRetryAfterFiveTenAndFifteenSeconds) {
    settings->ADMOB_Android.interUnitId = "u1|u2 |u3";
    Script([](admob::sim::Settings& s) { s.failingUnits = {"u1", "u2", "u3"}; });
    admob().InterInit();
    RunFrame();
    EXPECT_EQ(LoadedUnits("interstitial"), (std::vector<std::string>{"u1"}));
    // Reloads at 5 s, then 10 s and 15 s after each failure; the fourth failure schedules none.
    const struct {
        float at;
        // Total loads so far, the first one included, not the loads since the step before.
        std::size_t loads;
    } steps[] = {{4.9f, 1}, {5.1f, 2}, {14.9f, 2}, {15.2f, 3}, {29.9f, 3}, {30.3f, 4}, {120.0f, 4}};
    for (const auto& step : steps) {
        RunUntil([&] { return Seconds() >= step.at; }, 20000);
        EXPECT_EQ(Loads("interstitial"), step.loads) << "at " << step.at << " s";
    }
    // The ids are trimmed before they reach the SDK.
    EXPECT_EQ(LoadedUnits("interstitial"), (std::vector<std::string>{"u1", "u2", "u3", "u1"}));
    EXPECT_EQ(CountEvent("ad_error_inter_loadnotavaiable"), 4);
    // The next show attempt starts over.
    Interstitial();
    RunFrame();
    // A show request finds nothing loaded and starts a new load, which is what gets the format
    // going again after the retries have run out.
    EXPECT_EQ(Loads("interstitial"), 5u);
}

TEST_F(AdmobHelperTest, TheTestSwitchRequestsOnlyThePublishedTestUnitWhileTheRotationGoesOn) {
    settings->ADMOB_Android.rewaredUnitId = "r1|r2";
    settings->useAdmobTestAdUnitId = true;
    // With a fill rate of zero the configured units could not load, so a ready ad shows that the
    // test unit was really the one requested.
    Script([](admob::sim::Settings& s) { s.of(admob::Format::Rewarded).fillRate = 0.0f; });
    admob().RewardInit();
    RunFrame();
    EXPECT_EQ(LoadedUnits("rewarded"), (std::vector<std::string>{"standin-test-android/rewarded"}));
    // A test unit always fills, so nothing fails and the index stays.
    EXPECT_TRUE(admob().RewardIsReady());
    EXPECT_EQ(admob().adRewardUnitIdIndex, 0);
}

TEST_F(AdmobHelperTest, ABannerThatKeepsFailingIsRetriedThreeTimesInTheWholeProcess) {
    settings->useBanner = AdMediation::ADMOB;
    Script([](admob::sim::Settings& s) { s.failingUnits = {"unit/banner"}; });
    admob().BannerInit();
    // The condition is never true, so the full 2560 frames run; that leaves time for a fifth load
    // to appear if the limit of three retries did not hold.
    RunUntil([] { return false; }, 64 * 40);
    EXPECT_EQ(Loads("banner"), 4u);
    EXPECT_EQ(admob().bannerReloadCount, 3);
}

TEST_F(AdmobHelperTest, AFailingBannerRotatesThroughItsListedUnits) {
    settings->useBanner = AdMediation::ADMOB;
    settings->ADMOB_Android.bannerUnitId = "b1| b2";
    Script([](admob::sim::Settings& s) { s.failingUnits = {"b1", "b2"}; });
    admob().BannerInit();
    EXPECT_EQ(log.Count("BannerAd UnitId MULTI ---------- 2"), 1);
    RunUntil([] { return false; }, 64 * 40);
    EXPECT_EQ(LoadedUnits("banner"), (std::vector<std::string>{"b1", "b2", "b1", "b2"}));
}

// The running load: a request for an ad that is still loading answers not ready with the format's
// not-ready status, so the next request is paced as after any unready ad, and the load is left alone.
TEST_F(AdmobHelperTest, AskingForAnAdThatIsStillLoadingAnswersNotReadyAndKeepsTheRunningLoad) {
    Script([](admob::sim::Settings& s) {
        for (auto f :
             {admob::Format::Interstitial, admob::Format::Rewarded, admob::Format::RewardedInterstitial}) {
            s.of(f).loadSeconds = 30.0f;
        }
    });
    admob().InterInit();
    admob().RewardInit();
    admob().RewardInterInit();
    ASSERT_EQ(admob().StatusInter(), AdEvent::LoadRequest);
    Interstitial();
    Interstitial();  // the next icon tap is not held back as if an ad were up
    Reward();
    Interstitial();
    admob().ShowRewardedInterstitial(caller->Callback(), "dishes", "item");
    RunFrames(3);
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::LoadNotAvaiable, AdType::Inter},
                                                    {AdEvent::LoadNotAvaiable, AdType::Inter},
                                                    {AdEvent::ShowNotAvailable, AdType::Reward},
                                                    {AdEvent::LoadNotAvaiable, AdType::Inter},
                                                    {AdEvent::LoadNotAvaiable, AdType::InterReward}}));
    EXPECT_EQ(CountEvent("ad_reward_shownotavailable"), 1) << "the rewarded notice and its event";
    EXPECT_EQ(admob().StatusInter(), AdEvent::LoadNotAvaiable);
    EXPECT_EQ(admob().StatusReward(), AdEvent::ShowNotAvailable);
    EXPECT_EQ(admob().RewardInterStatus(), AdEvent::LoadNotAvaiable);
    for (const char* format : {"interstitial", "rewarded", "rewardedInterstitial"}) {
        EXPECT_EQ(Loads(format), 1u) << format;
    }
    // The first loads answer in time and serve the next request.
    RunUntil([] { return Seconds() >= 31.0f; }, 64 * 40);
    EXPECT_TRUE(admob().InterIsReady());
    caller->answers.clear();
    Interstitial();
    RunFrame();
    ASSERT_FALSE(caller->answers.empty());
    EXPECT_EQ(caller->answers.front(), (Answer{AdEvent::Show, AdType::Inter}));
    EXPECT_EQ(Loads("interstitial"), 1u);
}

// A load call that throws is logged and leaves the format where it was, so the next request loads again.
TEST_F(AdmobHelperTest, ALoadCallThatThrowsLeavesTheFormatFreeToLoadAgain) {
    struct Case {
        admob::Format format;
        const char* journal;
        void (Base::Ads::AdmobHelper::*init)();
        AdEvent (*status)(Base::Ads::AdmobHelper&);
    };
    const Case cases[] = {
        {admob::Format::Interstitial, "interstitial", &Base::Ads::AdmobHelper::InterInit,
         [](Base::Ads::AdmobHelper& a) { return a.StatusInter(); }},
        {admob::Format::Rewarded, "rewarded", &Base::Ads::AdmobHelper::RewardInit,
         [](Base::Ads::AdmobHelper& a) { return a.StatusReward(); }},
        {admob::Format::RewardedInterstitial, "rewardedInterstitial",
         &Base::Ads::AdmobHelper::RewardInterInit,
         [](Base::Ads::AdmobHelper& a) { return a.RewardInterStatus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.journal);
        Script([&](admob::sim::Settings& s) { s.of(c.format).throwOnLoad = true; });
        log.Clear();
        (admob().*c.init)();
        EXPECT_EQ(c.status(admob()), AdEvent::None);
        EXPECT_TRUE(log.Contains(std::string("load call failed")));
        Script([&](admob::sim::Settings& s) { s.of(c.format).throwOnLoad = false; });
        (admob().*c.init)();
        EXPECT_EQ(Loads(c.journal), 2u);
        RunFrames(3);
        EXPECT_EQ(c.status(admob()), AdEvent::LoadAvaiable);
    }
}

// The paid value comes in micros; every report speaks currency units.
TEST_F(AdmobHelperTest, APaidImpressionIsReportedInCurrencyUnits) {
    Script([](admob::sim::Settings& s) {
        // 1500 micros are 1500 / 1,000,000 = 0.0015 units.
        s.paidMicros = 1500;
        s.currency = "EUR";
    });
    InitAds();
    Interstitial();
    RunFrames(30);
    admob::sim::CloseShowing(false);
    RunFrames(3);
    EXPECT_DOUBLE_EQ(AdsManager::revenue, 0.0015);
    // Without this flag the loop would pass when the event is absent, since its checks run only on
    // a match.
    bool impression = false;
    for (const auto& e : firebase::analytics::sim::Events()) {
        if (e.name != "paid_ad_impression") {
            continue;
        }
        impression = true;
        for (const auto& p : e.parameters) {
            if (p.name == "value") {
                EXPECT_DOUBLE_EQ(std::get<double>(p.value), 0.0015);
            }
            if (p.name == "ad_platform") {
                EXPECT_EQ(std::get<std::string>(p.value), "a_d_m_o_b");
            }
        }
    }
    EXPECT_TRUE(impression);
    const auto revenue = firebase::sim::Journal::Find("appsflyer.adrevenue.LogAdRevenue");
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(revenue.size(), 1u);
    const auto args = nlohmann::json::parse(revenue.front().args);
    EXPECT_DOUBLE_EQ(args.at("revenue").get<double>(), 0.0015);
    EXPECT_EQ(args.at("currency"), "EUR");
    EXPECT_EQ(args.at("mediationNetwork"),
              appsflyer::adrevenue::ToString(appsflyer::adrevenue::MediationNetwork::GoogleAdMob));
    const auto additional = args.at("additional").dump();
    // Here the value travels as text with eight decimals; the quotes are part of the search so
    // that a bare number does not match.
    EXPECT_NE(additional.find("\"0.00150000\""), std::string::npos) << additional;
}

}  // namespace

// The mediator's pacing rules, its gates and route chains, and the answers a caller receives per ad kind.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class PacingTest : public AdsFixture {};

// The wait shrinks with the ads seen: 15 s for none, 10 s for one, 5 s from two on. Elapsed time
// is cut to whole seconds, so 14.9 counts as 14 and fails. A last ad that was requested, shown or
// closed blocks whatever the time, unless it was the start-up rectangle, and a VIP is refused
// outright.
TEST_F(PacingTest, TheInterstitialRuleFollowsSeenAdsElapsedTimeAndTheLastFullScreenStatus) {
    struct Case {
        const char* what;
        int seen;        // lifetime interstitials plus rewarded ads
        double elapsed;  // seconds since the last seen or closed ad; < 0: none since the process started
        AdType lastType;
        AdEvent lastEvent;
        bool vip;
        bool expected;
    };
    const Case cases[] = {
        {"process start", 0, -1, AdType::Inter, AdEvent::None, false, true},
        {"new player at 15 s", 0, 15.0, AdType::Inter, AdEvent::LoadAvaiable, false, true},
        {"new player at 14.9 s (floored)", 0, 14.9, AdType::Inter, AdEvent::LoadAvaiable, false, false},
        {"one seen at 10 s", 1, 10.0, AdType::Inter, AdEvent::LoadAvaiable, false, true},
        {"one seen at 9.5 s", 1, 9.5, AdType::Inter, AdEvent::LoadAvaiable, false, false},
        {"two seen at 5 s", 2, 5.0, AdType::Inter, AdEvent::LoadAvaiable, false, true},
        {"seven seen still 5 s", 7, 5.0, AdType::Inter, AdEvent::LoadRequest, false, true},
        {"seven seen at 4.99 s", 7, 4.99, AdType::Inter, AdEvent::LoadRequest, false, false},
        {"last interstitial closed", 0, 100.0, AdType::Inter, AdEvent::Close, false, false},
        {"last reward requested", 0, 100.0, AdType::Reward, AdEvent::ShowRequest, false, false},
        {"last app-open seen", 0, 100.0, AdType::AppOpen, AdEvent::ShowSuccess, false, false},
        {"start-up rectangle shown is exempt", 0, 100.0, AdType::MRecOpen, AdEvent::Show, false, true},
        {"banner interstitial shown is not", 0, 100.0, AdType::MRecInter, AdEvent::Show, false, false},
        {"vip", 0, 100.0, AdType::Inter, AdEvent::None, true, false},
    };
    // The rows run in one world with no reset between them, so each column is written anew before
    // the rule is asked; a new input needs a column and a line here.
    for (const Case& c : cases) {
        user().adInterstitial(c.seen);
        user().isVIP(c.vip);
        AdsManager::LastAdType = c.lastType;
        AdsManager::LastAdEvent = c.lastEvent;
        if (c.elapsed < 0) {
            // An empty time means no ad yet in this process, and the rule then asks for no wait.
            AdsManager::lastTimeShowAd.reset();
        } else {
            AdsManager::lastTimeShowAd = engine::clock().Now().AddSeconds(-c.elapsed);
        }
        EXPECT_EQ(AdsManager::IsTimeToShowAds(), c.expected) << c.what;
        // IsTimeToShowAds() also stores its result in this field, so the call above has to come
        // first.
        EXPECT_EQ(AdsManager::isTimeToShowAds, c.expected) << c.what;
    }
}

// Counterpart of the interstitial rule with the exemption swapped: here a banner interstitial as
// last ad does not block and the start-up rectangle does. At 100 s the time is no obstacle, so the
// type alone decides each row.
TEST_F(PacingTest, TheAppOpenRuleExemptsTheBannerInterstitialInstead) {
    struct Case {
        AdType lastType;
        double elapsed;
        bool expected;
    };
    const Case cases[] = {
        {AdType::MRecInter, 100.0, true},
        {AdType::MRecOpen, 100.0, false},
        {AdType::Inter, 100.0, false},
    };
    for (const Case& c : cases) {
        AdsManager::LastAdType = c.lastType;
        AdsManager::LastAdEvent = AdEvent::ShowSuccess;
        AdsManager::lastTimeShowAd = engine::clock().Now().AddSeconds(-c.elapsed);
        EXPECT_EQ(AdsManager::IsTimeToShowAdOpen(), c.expected) << Base::Ads::ToString(c.lastType);
    }
    // A loaded ad does not block, so from here only the time counts: 4.5 s is refused and 5.0 s
    // accepted, limit included. The interstitial rule would ask a new player for 15 s.
    AdsManager::LastAdEvent = AdEvent::LoadAvaiable;
    AdsManager::lastTimeShowAd = engine::clock().Now().AddSeconds(-4.5);
    EXPECT_FALSE(AdsManager::IsTimeToShowAdOpen());  // the open threshold is 5 s
    AdsManager::lastTimeShowAd = engine::clock().Now().AddSeconds(-5.0);
    EXPECT_TRUE(AdsManager::IsTimeToShowAdOpen());
}

class GateTest : public AdsFixture {};

// The gates come before the routes. The first level and removed ads stop even a forced request,
// while force does lift the pacing. After that the ratio of interstitials to rewarded ads may
// change the kind, and then the networks are tried in their listed order.
TEST_F(GateTest, InterstitialRequestsTakeTheirGatesAndRoutesInOrder) {
    struct Case {
        const char* what;
        std::function<void(GateTest&)> arrange;
        bool force;
        // Only the first answer is compared, since a shown ad answers again when it closes.
        Answer first;
    };
    // Shared by two rows so that they differ in force alone: the same recent close refuses the
    // plain request and lets the forced one through.
    const auto closedJustNow = [](GateTest&) {
        AdsManager::LastAdType = AdType::Inter;
        AdsManager::LastAdEvent = AdEvent::Close;
        AdsManager::lastTimeShowAd = engine::clock().Now();
    };
    // With the ratio at 5 and no rewarded ad seen, five interstitials tip the next request to a
    // rewarded ad and four do not.
    const std::vector<Case> cases = {
        {"interstitial ready", [](GateTest&) {}, false, {AdEvent::Show, AdType::Inter}},
        {"below the first level",
         [](GateTest& t) { t.user().totalComplete = 0; },
         true,
         {AdEvent::ShowNotTime, AdType::Inter}},
        {"paced", closedJustNow, false, {AdEvent::ShowNotTime, AdType::Inter}},
        {"paced but forced", closedJustNow, true, {AdEvent::Show, AdType::Inter}},
        {"forced for a player without ads",
         [](GateTest& t) { t.user().isRemovedAds(true); },
         true,
         {AdEvent::ShowNotTime, AdType::Inter}},
        {"five interstitials seen and no reward: served as rewarded",
         [](GateTest&) { AdsManager::TotalInterSuccess = 5; },
         false,
         {AdEvent::Show, AdType::Reward}},
        {"four seen: still an interstitial",
         [](GateTest&) { AdsManager::TotalInterSuccess = 4; },
         false,
         {AdEvent::Show, AdType::Inter}},
        {"ratio rule off",
         [](GateTest& t) {
             AdsManager::TotalInterSuccess = 50;
             t.settings->ratioInterPerReward = 0.0f;
         },
         false,
         {AdEvent::Show, AdType::Inter}},
        {"nothing loaded",
         [](GateTest& t) { t.admob().interstitialAd = nullptr; },
         false,
         {AdEvent::LoadNotAvaiable, AdType::Inter}},
        {"nothing loaded, offline",
         [](GateTest& t) {
             t.admob().interstitialAd = nullptr;
             engine::application().internetReachability = engine::NetworkReachability::NotReachable;
         },
         false,
         {AdEvent::LoadNoInternet, AdType::Inter}},
        {"interstitial missing, served as rewarded by the configuration",
         [](GateTest& t) {
             t.admob().interstitialAd = nullptr;
             t.config().forceInterToReward = true;
         },
         false,
         {AdEvent::Show, AdType::Reward}},
        {"no network configured",
         [](GateTest& t) { t.settings->adsNetWork.clear(); },
         false,
         {AdEvent::ShowNotAvailable, AdType::Inter}},
        {"ironSource first, AdMob listed",
         [](GateTest& t) {
             // ironSource gives no ad here and the request passes on to AdMob; the next row shows
             // that without a second network the same request ends in ShowFailed.
             t.settings->adsNetWork = {AdMediation::IRON, AdMediation::ADMOB};
         },
         false,
         {AdEvent::Show, AdType::Inter}},
        {"ironSource alone",
         [](GateTest& t) { t.settings->adsNetWork = {AdMediation::IRON}; },
         false,
         {AdEvent::ShowFailed, AdType::Inter}},
        {"MAX alone",
         [](GateTest& t) { t.settings->adsNetWork = {AdMediation::MAX}; },
         false,
         {AdEvent::ShowFailed, AdType::Inter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case in a fresh process state with both formats loaded.
        AdsManager::ResetStatics();
        Script([](admob::sim::Settings&) {});
        // Undoes what an earlier row may have changed in the shared settings. The new records
        // below do the same for the level, the removed ads and forceInterToReward.
        settings->adsNetWork = {AdMediation::ADMOB};
        settings->ratioInterPerReward = 5.0f;
        world().resources().Register<Base::Ads::AdsSettings>(Base::Ads::AdsSettings::fileName, settings);
        Base::DataManager::UserData = std::make_shared<Base::UserData>();
        Base::DataManager::GameConfig = std::make_shared<Base::GameConfig>();
        user().totalComplete = 5;
        engine::application().internetReachability =
            engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        // The old mediator belongs to the earlier row. Destruction completes with the frame, so
        // that frame has to run before InitAds() looks for a mediator and makes a new one.
        for (auto* m : engine::FindObjectsOfType<AdsManager>()) {
            engine::Destroy(m->sceneObject());
        }
        RunFrame();
        InitAds();
        // Both ads must be ready before the arrangement, or a row could get its refusal from a
        // failed load rather than from its gate.
        ASSERT_TRUE(admob().InterIsReady());
        ASSERT_TRUE(admob().RewardIsReady());
        c.arrange(*this);
        caller->answers.clear();
        Interstitial(c.force);
        RunFrame();
        ASSERT_FALSE(caller->answers.empty());
        EXPECT_EQ(caller->answers.front(), c.first);
        admob::sim::CloseShowing(false);
        RunFrames(3);
    }
}

TEST_F(GateTest, AMissingSettingsAssetIsAnsweredNotThrown) {
    manager();
    world().resources().Register<Base::Ads::AdsSettings>(Base::Ads::AdsSettings::fileName,
                                                         std::shared_ptr<Base::Ads::AdsSettings>());
    // Both places are emptied, the registered asset and the mediator's own reference, so nothing
    // is left to fall back on. The two kinds then answer differently, ShowFailed for the
    // interstitial and Exception for the rewarded ad.
    AdsManager::SettingsAds(nullptr);
    Interstitial();
    Reward();
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::ShowFailed, AdType::Inter},
                                                    {AdEvent::Exception, AdType::Reward}}));
}

TEST_F(GateTest, ARewardedRequestWithoutAMediatorDoesNotMakeOne) {
    Reward();
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::Reward}}));
    // The order matters: an interstitial request creates the mediator, so its absence has to be
    // checked before one is made.
    EXPECT_FALSE(AdsManager::HasInstance());
    Interstitial();
    EXPECT_TRUE(AdsManager::HasInstance());
}

class AnswerTest : public AdsFixture {
public:
    void SetUp() override {
        AdsFixture::SetUp();
        InitAds();
    }
    // Runs until the ad is on screen (the game pauses a quarter second after the first answer).
    void UntilShowing() {
        ASSERT_TRUE(RunUntil([] { return admob::sim::Showing().has_value(); }, 120));
    }
};

// Full sequences are compared, so a doubled or missing answer fails. A loaded interstitial or
// rewarded ad answers Show first and once more at the end; an early close gives Show a second time
// rather than a failure. The rewarded interstitial gives one answer, after closing, typed Reward
// when earned and InterReward when not.
TEST_F(AnswerTest, EachAdKindAnswersInItsOrder) {
    struct Case {
        const char* what;
        std::function<void(AnswerTest&)> script;
        std::function<void(AnswerTest&)> request;
        bool reward;  // the player earns the reward when closing
        std::vector<Answer> answers;
    };
    const auto inter = [](AnswerTest& t) { t.Interstitial(); };
    const auto reward = [](AnswerTest& t) { t.Reward(); };
    const auto rewardInter = [](AnswerTest& t) {
        t.admob().ShowRewardedInterstitial(t.caller->Callback(), "DressingReward", "hat");
    };
    const auto none = [](AnswerTest&) {};
    const std::vector<Case> cases = {
        {"interstitial seen",
         none,
         inter,
         false,
         {{AdEvent::Show, AdType::Inter}, {AdEvent::ShowSuccess, AdType::Inter}}},
        {"interstitial closed before its impression",
         [](AnswerTest&) { Script([](admob::sim::Settings& s) { s.recordImpression = false; }); },
         inter,
         false,
         {{AdEvent::Show, AdType::Inter}, {AdEvent::Show, AdType::Inter}}},
        {"interstitial failing to show",
         [](AnswerTest&) {
             Script([](admob::sim::Settings& s) { s.of(admob::Format::Interstitial).failShow = true; });
         },
         inter,
         false,
         {{AdEvent::Show, AdType::Inter}, {AdEvent::ShowFailed, AdType::Inter}}},
        {"rewarded earned",
         none,
         reward,
         true,
         {{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}},
        {"rewarded closed without reward",
         none,
         reward,
         false,
         {{AdEvent::Show, AdType::Reward}, {AdEvent::Show, AdType::Reward}}},
        {"rewarded not loaded",
         [](AnswerTest& t) { t.admob().rewardedAd = nullptr; },
         reward,
         false,
         {{AdEvent::ShowNotAvailable, AdType::Reward}}},
        {"rewarded not loaded, offline",
         [](AnswerTest& t) {
             t.admob().rewardedAd = nullptr;
             engine::application().internetReachability = engine::NetworkReachability::NotReachable;
         },
         reward,
         false,
         {{AdEvent::ShowNoInternet, AdType::Reward}}},
        {"rewarded interstitial earned",
         [](AnswerTest& t) { t.admob().RewardInterInit(); },
         rewardInter,
         true,
         {{AdEvent::ShowSuccess, AdType::Reward}}},
        {"rewarded interstitial closed without reward",
         [](AnswerTest& t) { t.admob().RewardInterInit(); },
         rewardInter,
         false,
         {{AdEvent::Close, AdType::InterReward}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripted changes persist between calls, so the two switches that rows turn are set back
        // here, as is the connection below.
        Script([](admob::sim::Settings& s) {
            s.recordImpression = true;
            s.of(admob::Format::Interstitial).failShow = false;
        });
        engine::application().internetReachability =
            engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        RunFrames(2);
        c.script(*this);
        RunFrames(2);
        // The row before may have just shown or closed an ad. Without an old time and a cleared
        // last event the pacing rule would refuse the next interstitial.
        AdsManager::lastTimeShowAd = engine::clock().Now().AddSeconds(-100.0);
        AdsManager::LastAdEvent = AdEvent::None;
        caller->answers.clear();
        c.request(*this);
        RunFrames(40);  // past the rewarded interstitial's half-second lead
        admob::sim::CloseShowing(c.reward);
        RunFrames(5);
        EXPECT_EQ(caller->answers, c.answers);
        RunFrames(5);  // the reloads after a close answer at once
    }
}

TEST_F(AnswerTest, TheGameIsPausedWhileAFullScreenAdIsUp) {
    Interstitial();
    UntilShowing();
    // Twenty frames cover the quarter second between the first answer and the pause.
    RunFrames(20);
    EXPECT_FLOAT_EQ(engine::time().scale, 0.0f);
    admob::sim::CloseShowing(false);
    RunFrames(3);
    EXPECT_FLOAT_EQ(engine::time().scale, 1.0f);
}

TEST_F(AnswerTest, AnAdOnScreenClosesByItselfInUnscaledTime) {
    // The ad holds the game at time scale 0, so its two seconds have to be counted in unscaled
    // time or it would never close. Ending by itself counts as earned: the last answer is
    // ShowSuccess.
    Script([](admob::sim::Settings& s) { s.showSeconds = 2.0f; });
    Reward();
    UntilShowing();
    ASSERT_TRUE(RunUntil([] { return !admob::sim::Showing().has_value(); }, 200));
    RunFrames(3);
    EXPECT_EQ(caller->answers,
              (std::vector<Answer>{{AdEvent::Show, AdType::Reward}, {AdEvent::ShowSuccess, AdType::Reward}}));
}

}  // namespace

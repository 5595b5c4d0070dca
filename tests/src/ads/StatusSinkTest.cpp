// The status sink: what each status moves (counters, pacing clock, saves, last status) and what it reports.
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace {

class StatusSinkTest : public AdsFixture {
public:
    void SetUp() override {
        AdsFixture::SetUp();
        // A mediator has to exist before a status is sent, because SetStatus drops whatever it
        // gets when the scene holds no AdsManager.
        manager();
    }
    // Counts save attempts through a log line. The result is a running total, so callers compare
    // the values before and after a step.
    int Saves() const { return log.Count("DataManager NULL"); }
    bool SentToAppsFlyer(const std::string& name) const {
        // Held in a local so that begin and end surely belong to the same list.
        const auto events = appsflyer::sim::Events();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
    }
};

TEST_F(StatusSinkTest, SeenAdsCountAsInterstitialOrRewardedByType) {
    struct Case {
        AdType type;
        int inter;   // process and lifetime interstitial counters grow by this
        int reward;  // and the rewarded ones by this
    };
    // Full-screen types count as interstitials, and InterReward counts as rewarded in spite of its
    // name's first half. MRecOpen, Banner and MRec move neither counter, even for ShowSuccess.
    const Case cases[] = {
        {AdType::Inter, 1, 0},     {AdType::AppOpen, 1, 0}, {AdType::InterOpen, 1, 0},
        {AdType::MRecInter, 1, 0}, {AdType::Reward, 0, 1},  {AdType::InterReward, 0, 1},
        {AdType::MRecOpen, 0, 0},  {AdType::Banner, 0, 0},  {AdType::MRec, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Base::Ads::ToString(c.type));
        // The counters keep growing from row to row, so each row is judged by the difference from
        // these starting values.
        const int inter = AdsManager::TotalInterSuccess;
        const int reward = AdsManager::TotalRewardSuccess;
        const auto lifetimeInter = user().adInterstitial();
        const auto lifetimeReward = user().adRewarded();
        const int saves = Saves();
        // Moves the pacing clock 50 seconds into the past. Otherwise the value set by the previous
        // row could already equal Now(), and a row that leaves the clock alone would look like one
        // that resets it.
        AdsManager::lastTimeShowAd = engine::clock().Now().AddSeconds(-50.0);
        AdsManager::SetStatus(c.type, AdEvent::ShowSuccess, "p", "i", AdMediation::ADMOB);
        EXPECT_EQ(AdsManager::TotalInterSuccess - inter, c.inter);
        EXPECT_EQ(AdsManager::TotalRewardSuccess - reward, c.reward);
        EXPECT_EQ(user().adInterstitial() - lifetimeInter, c.inter);
        EXPECT_EQ(user().adRewarded() - lifetimeReward, c.reward);
        // One condition decides both the save and the clock: a row that raises a counter saves
        // once and sets the clock to now, and the other rows do neither.
        const bool counted = c.inter + c.reward > 0;
        EXPECT_EQ(Saves() - saves, counted ? 1 : 0);
        EXPECT_EQ(*AdsManager::lastTimeShowAd == engine::clock().Now(), counted);
    }
    // Four interstitial rows and two rewarded rows make 6; the three uncounted rows add nothing.
    EXPECT_EQ(AdsManager::TotalSuccess, 6);
}

TEST_F(StatusSinkTest, ASeenRewardedAdIsReportedToAnalyticsAndAppsFlyer) {
    // Mixed-case placement and item names are passed on purpose: ad_success is expected to carry
    // them in lower case, with no underscore put between the words of DressingReward.
    AdsManager::SetStatus(AdType::Reward, AdEvent::ShowSuccess, "DressingReward", "Hat_1",
                          AdMediation::ADMOB);
    EXPECT_EQ(CountEvent("ad_success"), 1);
    EXPECT_EQ(CountEvent("ad_reward_showsuccess"), 1);
    EXPECT_TRUE(SentToAppsFlyer("af_rewarded_ad_displayed"));
    EXPECT_TRUE(SentToAppsFlyer("ad_reward"));
    const auto events = firebase::analytics::sim::Events();
    const auto it =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "ad_success"; });
    // Fatal on a miss, because the loop below dereferences the iterator.
    ASSERT_NE(it, events.end());
    for (const auto& p : it->parameters) {
        if (p.name == "placement") {
            EXPECT_EQ(std::get<std::string>(p.value), "dressingreward");
        }
        if (p.name == "item") {
            EXPECT_EQ(std::get<std::string>(p.value), "hat_1");
        }
    }
}

TEST_F(StatusSinkTest, BannerStatusesAreReportedButMoveNothing) {
    // Leaves a known last status behind, so the checks below can tell that the two banner calls
    // did not overwrite it. Close itself does not raise TotalSuccess.
    AdsManager::SetStatus(AdType::Inter, AdEvent::Close);
    AdsManager::SetStatus(AdType::Banner, AdEvent::LoadRequest);
    AdsManager::SetStatus(AdType::MRec, AdEvent::ShowSuccess);
    EXPECT_EQ(AdsManager::LastAdType, AdType::Inter);
    EXPECT_EQ(AdsManager::LastAdEvent, AdEvent::Close);
    EXPECT_EQ(AdsManager::TotalSuccess, 0);
    EXPECT_EQ(CountEvent("ad_banner_loadrequest"), 1);
    EXPECT_EQ(CountEvent("ad_mrec_showsuccess"), 1);
}

TEST_F(StatusSinkTest, AFailingLoadOfAnotherNetworkStartsAdMobAsBackup) {
    // The backup case is set up with ADMOB in the list and adUseBackup switched on; what differs
    // between the two statuses below is the network that failed.
    settings->adsNetWork = {AdMediation::IRON, AdMediation::ADMOB};
    config().adUseBackup = true;
    AdsManager::SetStatus(AdType::Inter, AdEvent::LoadNotAvaiable, "p", "i", AdMediation::ADMOB);
    RunFrames(30);
    EXPECT_FALSE(admob().IsInitInter);  // AdMob's own failure starts nothing
    AdsManager::SetStatus(AdType::Inter, AdEvent::LoadNotAvaiable, "p", "i", AdMediation::IRON);
    RunFrames(30);
    EXPECT_TRUE(admob().IsInitInter);
    // Two failures were sent but one load was made, so the backup answered the IRON failure alone.
    EXPECT_EQ(Loads("interstitial"), 1u);
}

TEST_F(StatusSinkTest, WithoutAMediatorStatusesAreDropped) {
    for (auto* m : engine::FindObjectsOfType<AdsManager>()) {
        engine::Destroy(m->sceneObject());
    }
    // Runs a frame so that the destruction has taken effect before the status is sent.
    RunFrame();
    AdsManager::SetStatus(AdType::Reward, AdEvent::ShowSuccess);
    EXPECT_EQ(AdsManager::TotalSuccess, 0);
    EXPECT_EQ(CountEvent("ad_reward_showsuccess"), 0);
}

}  // namespace

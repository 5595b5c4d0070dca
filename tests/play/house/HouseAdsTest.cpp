// The game's ad callers against the real mediator and the stand-in ads SDK, through the real pointer path:
// a task icon's interstitial shown and closed, the task's win and the celebration's forced interstitial.
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "admob/Sim.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "firebase/Journal.h"
#include "game/C_Preloader.h"

namespace {

using Base::Ads::AdsManager;

class HouseAdsTest : public HouseTest {
protected:
    void SetUp() override {
        admob::sim::Reset();
        auto s = admob::sim::Current();
        s.showSeconds = 0.0f;  // the player closes each ad with a tap
        admob::sim::Configure(s);
        HouseTest::SetUp();
        // A player past the first task, so the level gate lets interstitials through.
        Base::DataManager::UserData = std::make_shared<Base::UserData>();
        Base::DataManager::UserData->totalComplete = 1;
    }
    void TearDown() override {
        Base::DataManager::UserData = nullptr;
        admob::sim::Reset();
    }

    // What the start-up scene does before the house: the mediator's initialisation and first loads.
    void StartAds() {
        AdsManager::CheckInstance();
        AdsManager::Instance()->StartRoutine(AdsManager::DOInit());
        ASSERT_TRUE(RunUntil(
            [] { return AdsManager::IsInit && AdsManager::Instance()->admob->InterIsReady(); }, 600));
    }

    // Taps the ad on screen where nothing but the ad is (its lower edge).
    void CloseAdWithATap() {
        ASSERT_TRUE(RunUntil([] { return admob::sim::Showing().has_value(); }, 600));
        RunFrames(10);
        finger.Tap({engine::screen().width() * 0.5f, engine::screen().height() * 0.04f});
        ASSERT_TRUE(RunUntil([] { return !admob::sim::Showing().has_value(); }, 10));
    }

    std::size_t Shows() const { return firebase::sim::Journal::Count("admob.interstitial.Show"); }
};

TEST_F(HouseAdsTest, AnIconsInterstitialIsShownAndClosedThenTheTaskIsWonAndTheCelebrationShowsItsOwn) {
    PlayIntro();
    StartAds();

    TapIcon(E_Level::dishes);
    CloseAdWithATap();
    EXPECT_EQ(Shows(), 1u);
    WaitSwitch();
    ASSERT_EQ(game().e_level, E_Level::dishes);
    RunFrames(120);
    EXPECT_EQ(task(E_Level::dishes).startCount, 1) << "the task starts once for the one tap";
    EXPECT_FALSE(C_Preloader::mc_this->blur->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::time().scale, 1.0f);
    EXPECT_EQ(Base::DataManager::UserData->adInterstitial(), 1);

    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->admob->InterIsReady(); }, 200));
    task(E_Level::dishes).Win();
    CloseAdWithATap();
    EXPECT_EQ(Shows(), 2u) << "the celebration's interstitial is forced past the pacing";
    ASSERT_TRUE(RunUntil([this] { return game().e_level == E_Level::hause; }, 600));
    WaitSwitch(3000);
    EXPECT_TRUE(icon(E_Level::dishes).clean());
    EXPECT_EQ(Base::DataManager::UserData->totalComplete, 2);
    EXPECT_EQ(Base::DataManager::UserData->adInterstitial(), 2);
}

TEST_F(HouseAdsTest, ANewPlayersTapIsAnsweredWithoutAnAdAndStartsTheTask) {
    Base::DataManager::UserData->totalComplete = 0;
    PlayIntro();
    StartAds();
    EnterTask(E_Level::fridge);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_EQ(task(E_Level::fridge).startCount, 1);
}

TEST_F(HouseAdsTest, TheReturnButtonsClickAsksForAnInterstitialOfItsOwnPlacement) {
    engine::clock().Freeze(engine::DateTime::FromParts(2026, 5, 1, 12, 0, 0));
    PlayIntro();
    StartAds();
    Base::DataManager::UserData->totalComplete = 0;  // the icon's own request is held back by the level gate
    EnterTask(E_Level::fridge);
    Base::DataManager::UserData->totalComplete = 1;
    TapReturnButton();
    CloseAdWithATap();
    EXPECT_EQ(Shows(), 1u);
    EXPECT_EQ(AdsManager::Instance()->admob->interPlacemenetName, "click_return_button");
    WaitSwitch();
    EXPECT_EQ(game().e_level, E_Level::returnHause);
}

}  // namespace

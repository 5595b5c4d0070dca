// The settings record's network rules and unit-id splitting, the consent step and the in-game ad glue.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/ATTHelper.h"
#include "ads/AdvertyHelper.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace {

using Base::Ads::AdsSettings;

// Works on the settings asset that the fixture supplies, changing its fields directly, so each
// test first sets the fields it depends on.
class SettingsTest : public AdsFixture {};

// The first listed network is the default, while the combination ignores order: IRON with ADMOB
// gives 5 either way round, MAX with ADMOB gives 6, and ADMOB alone gives 4. IRON with MAX has a
// default but no supported combination, so it yields 0.
TEST_F(SettingsTest, TheNetworkListGivesTheDefaultMediationAndTheDerivedCombination) {
    struct Case {
        std::vector<AdMediation> list;
        AdMediation defaultMediation;
        int flags;
        bool stored;
    };
    const Case cases[] = {
        {{AdMediation::IRON, AdMediation::ADMOB}, AdMediation::IRON, 5, true},
        {{AdMediation::ADMOB, AdMediation::IRON}, AdMediation::ADMOB, 5, true},
        {{AdMediation::MAX, AdMediation::ADMOB}, AdMediation::MAX, 6, true},
        {{AdMediation::ADMOB}, AdMediation::ADMOB, 4, true},
        {{AdMediation::IRON, AdMediation::MAX}, AdMediation::IRON, 0, false},
        {{}, AdMediation::NONE, 0, false},
    };
    for (const Case& c : cases) {
        settings->adsNetWork = c.list;
        // Clears what the previous row's read stored, so the check on _flagsNetWork below shows
        // this row's result alone.
        settings->_flagsNetWork = AdMediation::NONE;
        EXPECT_EQ(AdsManager::DefaultMediation(), c.defaultMediation);
        EXPECT_EQ(static_cast<int>(settings->flagsNetWork()), c.flags);
        EXPECT_EQ(static_cast<int>(settings->_flagsNetWork), c.stored ? c.flags : 0);
    }
    EXPECT_EQ(AdsSettings::Instance(), AdsManager::SettingsAds()) << "both accessors give the one asset";
    const AdsSettings fresh;
    EXPECT_EQ(fresh.adsNetWork.front(), AdMediation::IRON);
}

TEST_F(SettingsTest, WritingTheCombinationRewritesTheNetworkList) {
    // 6 is MAX (2) plus ADMOB (4), and the rebuilt list puts MAX first, which also makes it the
    // default network.
    settings->flagsNetWork(static_cast<AdMediation>(6));
    EXPECT_EQ(settings->adsNetWork, (std::vector<AdMediation>{AdMediation::MAX, AdMediation::ADMOB}));
    // 3 would be IRON plus MAX, which is unsupported: the write empties the list instead of
    // keeping the old one, and logs an error. The count of 1 also shows that the write of 6 logged
    // none.
    settings->flagsNetWork(static_cast<AdMediation>(3));
    EXPECT_TRUE(settings->adsNetWork.empty());
    EXPECT_EQ(settings->_flagsNetWork, AdMediation::NONE);
    EXPECT_EQ(log.Count("NOT SUPPORT", engine::LogLevel::Error), 1);
}

TEST(UnitIds, SplitKeepsEmptyPiecesAndTrimRemovesBlanks) {
    // Two separators make three pieces, so a trailing bar yields an empty last id and the
    // positions of the others stay put.
    EXPECT_EQ(Base::Ads::SplitUnitIds("a|b|"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Base::Ads::SplitUnitIds("a"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Base::Ads::TrimUnitId("  a/b \t"), "a/b");
}

class GlueTest : public AdsFixture {};

TEST_F(GlueTest, TheConsentStepStartsRevenueReportingOncePerProcessAndAlwaysWaits) {
    auto& host = Make("Host").AddComponent<AdCaller>();
    for (int run = 0; run < 2; ++run) {
        auto handle = host.StartRoutine(Base::Ads::ATTHelper::DOCheckATT());
        RunFrames(5);
        // Checked in both runs: the second call still waits, although the revenue start is logged
        // just once.
        EXPECT_TRUE(handle.running());
        ASSERT_TRUE(RunUntil([&] { return !handle.running(); }, 10));
    }
    EXPECT_TRUE(appsflyer::sim::AdRevenueStarted());
    EXPECT_EQ(log.Count("[ATTHelper] AppsFlyerAdRevenue Start"), 1);
}

TEST_F(GlueTest, InGameAdPlaceholdersRemoveThemselvesAndTheHideSwitchIsPublished) {
    // These members are static and outlive one test's world, so they are reset before the helper
    // is built.
    Base::Ads::AdvertyHelper::instance = nullptr;
    Base::Ads::AdvertyHelper::IsHideAdInGame = false;
    engine::SceneObject& ui = Make("Toggle");
    auto& toggle = ui.AddComponent<engine::ui::Toggle>();
    engine::SceneObject& glue = Make("Adverty");
    // Keeps the object inactive while the component is added, so the toggle reference is set
    // before activation.
    glue.SetActive(false);
    glue.AddComponent<Base::Ads::AdvertyHelper>().hideAdInGameToggle = &toggle;
    glue.SetActive(true);
    std::vector<bool> published;
    Base::Ads::AdvertyHelper::OnHideAdInGameChanged.Add(
        engine::Bind<void(bool)>(caller, [&published](bool on) { published.push_back(on); }));
    toggle.SetIsOn(true);
    EXPECT_TRUE(Base::Ads::AdvertyHelper::IsHideAdInGame);
    EXPECT_EQ(published, std::vector<bool>{true});

    Make("Placeholder").AddComponent<Base::Ads::AdvertyGO>();
    RunFrame();
    EXPECT_TRUE(engine::FindObjectsOfType<Base::Ads::AdvertyGO>().empty());
    // The delegate is static and its lambda refers to the local list published, so the binding
    // must go before this test returns.
    Base::Ads::AdvertyHelper::OnHideAdInGameChanged.Clear();
}

}  // namespace

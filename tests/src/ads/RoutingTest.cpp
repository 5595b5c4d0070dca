// Where the mediator sends what the game asks: the level gate's edge, the backup step of the inert networks,
// the banner and rectangle switches, the banner areas of a player without ads, and the toast of notices.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdsBannerArea.h"
#include "ads/AdsBannerObj.h"
#include "ads/AdsToast.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

class LevelGateTest : public AdsFixture {};

// The gate opens at equality: with adShowFromLevel at 3, a player with 2 complete levels is
// answered ShowNotTime, and one with 3 gets Show.
TEST_F(LevelGateTest, AnInterstitialWaitsUntilTheConfiguredLevelIsComplete) {
    InitAds();
    config().adShowFromLevel(3);
    const struct {
        int complete;
        // Just the first answer is compared, because a request that goes ahead can be answered
        // again later as the ad runs its course.
        Answer first;
    } cases[] = {{2, {AdEvent::ShowNotTime, AdType::Inter}}, {3, {AdEvent::Show, AdType::Inter}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete);
        user().totalComplete = c.complete;
        caller->answers.clear();
        Interstitial(true);
        RunFrame();
        ASSERT_FALSE(caller->answers.empty());
        EXPECT_EQ(caller->answers.front(), c.first);
    }
    // The line names 2/3 and is counted over both rows, so a count of one means that the row with
    // 2 complete levels was turned away a single time.
    EXPECT_EQ(log.Count("[AdsManager] totalComplete/adShowFromLevel 2/3 --> return"), 1);
    admob::sim::CloseShowing(false);
    RunFrames(3);
}

// ironSource or MAX first: the request fails at once and starts at most one AdMob format as backup.
class BackupStepTest : public AdsFixture {
public:
    void SetUp() override {
        AdsFixture::SetUp();
        manager();
    }
};

// InitAds is not called here, so no AdMob format has been asked for before the request. The row
// without backups expects 0, 0, 0 loads, which shows that the loads in the other rows come from
// the backup step alone.
TEST_F(BackupStepTest, AFailedInertRequestStartsTheFirstMissingAdMobFormat) {
    struct Case {
        const char* what;
        AdMediation first;
        bool reward;  // a rewarded request, else an interstitial one
        // backup starts the AdMob format of the same kind as the request; backupRewardInter starts
        // the rewarded interstitial. When both are set the first one wins: the MAX rewarded row
        // with both expects 0, 1, 0.
        bool backup, backupRewardInter;
        std::size_t inter, rewarded, rewardInter;  // loads each AdMob format asked for
    };
    const Case cases[] = {
        {"ironSource interstitial, backup", AdMediation::IRON, false, true, false, 1, 0, 0},
        {"ironSource interstitial, both backups: the interstitial only", AdMediation::IRON, false, true, true,
         1, 0, 0},
        {"ironSource interstitial, rewarded interstitial backup", AdMediation::IRON, false, false, true, 0, 0,
         1},
        {"MAX interstitial, no backup", AdMediation::MAX, false, false, false, 0, 0, 0},
        {"MAX rewarded, both backups: the rewarded only", AdMediation::MAX, true, true, true, 0, 1, 0},
        {"ironSource rewarded, rewarded interstitial backup", AdMediation::IRON, true, false, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows must not leak into each other. The old mediator is destroyed and a frame runs
        // before its statics are reset, then the journal is emptied, so the load counts below
        // belong to this row alone.
        for (auto* m : engine::FindObjectsOfType<AdsManager>()) engine::Destroy(m->sceneObject());
        RunFrame();
        AdsManager::ResetStatics();
        firebase::sim::Journal::Clear();
        // The inert network under test comes first and AdMob second. The list is written before
        // manager() is called again, so the new mediator finds this row's order.
        settings->adsNetWork = {c.first, AdMediation::ADMOB};
        manager();
        RunFrame();
        config().adUseBackup = c.backup;
        config().adUseBackupRewardInter = c.backupRewardInter;
        caller->answers.clear();
        c.reward ? Reward() : Interstitial();
        const Answer failed{AdEvent::ShowFailed, c.reward ? AdType::Reward : AdType::Inter};
        // The whole list is compared before any frame has run: the failure has to arrive inside
        // the request call itself, as a single answer of the requested ad type, without waiting
        // for the backup.
        EXPECT_EQ(caller->answers, std::vector<Answer>{failed}) << "answered at once";
        // At 1/64 s a frame this is 3.75 s, which gives a backup time to ask for its load and
        // would also expose a second format being started. The exact counts below therefore check
        // what must stay at zero too.
        RunFrames(240);
        EXPECT_EQ(Loads("interstitial"), c.inter);
        EXPECT_EQ(Loads("rewarded"), c.rewarded);
        EXPECT_EQ(Loads("rewardedInterstitial"), c.rewardInter);
    }
}

// With MAX serving the rectangle, each request reports its request and then why nothing shows.
TEST_F(BackupStepTest, AMaxRectangleReportsItsRequestAndThatItIsNotThere) {
    settings->useMRec = AdMediation::MAX;
    settings->MAX_Android.mrecUnitId = "max/mrec";
    settings->adsNetWork = {AdMediation::MAX, AdMediation::ADMOB};
    manager().max->Init(false);
    AdsManager::ShowMRec(Base::Ads::BannerPos::Center, {0, 0});
    EXPECT_EQ(CountEvent("ad_mrec_showrequest"), 1);
    EXPECT_EQ(CountEvent("ad_mrec_shownotavailable"), 1);
    // Going offline changes the reason that is reported, not the request event. The journal is not
    // cleared in between, so the request count goes from 1 to 2 while the no-internet event
    // appears for the first time.
    engine::application().internetReachability = engine::NetworkReachability::NotReachable;
    AdsManager::ShowMRec(Base::Ads::BannerPos::Center, {0, 0});
    EXPECT_EQ(CountEvent("ad_mrec_showrequest"), 2);
    EXPECT_EQ(CountEvent("ad_mrec_shownointernet"), 1);
    EXPECT_EQ(firebase::sim::Journal::Count("admob.banner.Load"), 0u) << "AdMob's rectangle is not asked";
    // The flag records what the game asked for, not what is on screen: it is true although neither
    // request put up a rectangle.
    EXPECT_TRUE(AdsManager::IsShowBannerRectangleRequest);
}

// --- Banner switches -----------------------------------------------------------------------------------

class BannerRoutingTest : public AdsFixture {
public:
    // The network must be chosen before InitBanner, which passes the start on to whichever network
    // useBanner names. The frames let the load be answered, so every test here begins with a
    // started AdMob banner.
    void SetUp() override {
        AdsFixture::SetUp();
        settings->useBanner = AdMediation::ADMOB;
        manager();
        AdsManager::InitBanner();
        RunFrames(3);
    }
    static std::size_t Calls(const char* api) { return firebase::sim::Journal::Count(api); }
};

TEST_F(BannerRoutingTest, ShowAndHideReachTheChosenNetworkAndAPlayerWithoutAdsGetsNoBanner) {
    ASSERT_EQ(Calls("admob.banner.Load"), 1u);
    // The journal already holds the calls made during SetUp, so the tests compare against these
    // starting counts instead of absolute numbers.
    const std::size_t hidden = Calls("admob.banner.Hide");
    const std::size_t shown = Calls("admob.banner.Show");
    AdsManager::HideBanner();
    EXPECT_FALSE(AdsManager::IsShowBannerRequest);
    EXPECT_EQ(Calls("admob.banner.Hide"), hidden + 1);
    AdsManager::ShowBanner();
    EXPECT_TRUE(AdsManager::IsShowBannerRequest);
    EXPECT_EQ(Calls("admob.banner.Show"), shown + 1);

    user().isRemovedAds(true);
    AdsManager::HideBanner();
    EXPECT_FALSE(AdsManager::IsShowBannerRequest) << "hiding works for every player";
    EXPECT_EQ(Calls("admob.banner.Hide"), hidden + 2);
    AdsManager::ShowBanner();
    EXPECT_FALSE(AdsManager::IsShowBannerRequest) << "a player without ads keeps the banner hidden";
    EXPECT_EQ(Calls("admob.banner.Show"), shown + 1);
    AdsManager::ShowMRec(Base::Ads::BannerPos::Center, {0, 0});
    EXPECT_FALSE(AdsManager::IsShowBannerRectangleRequest);
}

// The request flag follows the game's wish whatever the network is, even with NONE, while the
// journal shows that AdMob received neither call. Hiding first makes the later true flag the work
// of ShowBanner.
TEST_F(BannerRoutingTest, AnotherBannerNetworkLeavesTheAdMobBannerAlone) {
    const std::size_t hidden = Calls("admob.banner.Hide");
    const std::size_t shown = Calls("admob.banner.Show");
    for (AdMediation network : {AdMediation::MAX, AdMediation::IRON, AdMediation::NONE}) {
        SCOPED_TRACE(Base::Ads::ToString(network));
        settings->useBanner = network;
        AdsManager::HideBanner();
        AdsManager::ShowBanner();
        EXPECT_TRUE(AdsManager::IsShowBannerRequest);
        EXPECT_EQ(Calls("admob.banner.Hide"), hidden);
        EXPECT_EQ(Calls("admob.banner.Show"), shown);
    }
}

TEST_F(BannerRoutingTest, StartRemovalAndPositionReachOnlyTheChosenNetwork) {
    using Base::Ads::BannerPos;
    const std::size_t loads = Calls("admob.banner.Load");
    const std::size_t destroys = Calls("admob.banner.Destroy");
    const std::size_t moves = Calls("admob.banner.SetPosition");
    Base::Ads::IronHelper& iron = *manager().iron;
    Base::Ads::MaxHelper& max = *manager().max;
    max.bannerId = "max/banner";

    settings->useBanner = AdMediation::IRON;
    AdsManager::InitBanner();
    EXPECT_EQ(iron.StatusBanner(), AdEvent::LoadRequest);
    AdsManager::DestroyBanner();
    EXPECT_FALSE(iron.BannerIsInit);
    // The position is stored in the settings even though the banner was destroyed just before.
    AdsManager::BannerPosition(BannerPos::TopCenter);
    EXPECT_EQ(settings->bannerPosition, BannerPos::TopCenter);

    settings->useBanner = AdMediation::MAX;
    AdsManager::InitBanner();
    EXPECT_TRUE(max.BannerIsInit);
    AdsManager::BannerPosition(BannerPos::BottomCenter);
    EXPECT_EQ(settings->bannerPosition, BannerPos::BottomCenter);

    // With no network chosen the position is not even stored: TopCenter is asked for, but the
    // settings keep the BottomCenter written in the MAX step.
    settings->useBanner = AdMediation::NONE;
    AdsManager::InitBanner();
    AdsManager::DestroyBanner();
    AdsManager::BannerPosition(BannerPos::TopCenter);
    EXPECT_EQ(settings->bannerPosition, BannerPos::BottomCenter);

    // These totals span all three networks, so one stray AdMob load, destroy or move in any of the
    // steps above would show up here.
    EXPECT_EQ(Calls("admob.banner.Load"), loads);
    EXPECT_EQ(Calls("admob.banner.Destroy"), destroys);
    EXPECT_EQ(Calls("admob.banner.SetPosition"), moves);
}

// The rectangle takes the banner's place; closing it brings the banner back even when the game had hid it.
TEST_F(BannerRoutingTest, TheRectangleHidesTheBannerAndHidingTheRectangleShowsItAgain) {
    AdsManager::ShowMRec(Base::Ads::BannerPos::Center, {0, 0});
    EXPECT_TRUE(AdsManager::IsShowBannerRectangleRequest);
    EXPECT_FALSE(AdsManager::IsShowBannerRequest);
    // The banner flag is already false from the first request; with false as the last argument
    // this call must leave it so.
    AdsManager::ShowMRec(Base::Ads::BannerPos::Center, {0, 0}, false);
    EXPECT_FALSE(AdsManager::IsShowBannerRequest) << "asked to keep the banner as it is";
    // SetHideMRec clears the rectangle's flag and leaves the banner alone, whereas HideMRec also
    // asks for the banner again. Swapping one for the other would change whether the banner
    // returns.
    manager().SetHideMRec();
    EXPECT_FALSE(AdsManager::IsShowBannerRectangleRequest);
    EXPECT_FALSE(AdsManager::IsShowBannerRequest);
    AdsManager::HideMRec();
    EXPECT_TRUE(AdsManager::IsShowBannerRequest);
}

// A player who becomes VIP: placeholders off, areas back to their own anchors, the banner gone.
TEST_F(BannerRoutingTest, TheBannerAreaUpdateOfAPlayerWithoutAdsGivesTheSpaceBack) {
    engine::SceneObject& canvas = Make("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& ui = canvas.CreateChild("UIManager");
    // The height matters for the numbers below: the area's lower anchor is the banner's share of
    // it, 158 / 1920 = 0.0823.
    engine::ui::RectOf(ui).SetSizeDelta({1080.0f, 1920.0f});
    engine::SceneObject& areaObject = ui.CreateChild("Area");
    engine::ui::RectOf(areaObject).Stretch();
    areaObject.AddComponent<Base::Ads::AdsBannerArea>();
    engine::SceneObject& placeholder = ui.CreateChild("Banner");
    engine::ui::RectOf(placeholder);
    placeholder.AddComponent<engine::ui::AspectRatioFitter>();
    placeholder.AddComponent<Base::Ads::AdsBannerObj>();
    // A banner at the bottom takes its space from the lower edge, so it is anchorMin.y that rises
    // above 0 in this test.
    settings->bannerPosition = Base::Ads::BannerPos::BottomCenter;
    RunFrames(2);

    auto& area = engine::ui::RectOf(areaObject);
    // This first update is started by hand. The one after the VIP switch is not, which is how the
    // test shows that the mediator reacts to the change by itself.
    manager().StartRoutine(AdsManager::UpdateBannerArea());
    RunFrames(20);
    EXPECT_NEAR(area.anchorMin().y, 0.0823f, 0.0001f) << "158 of 1920 units kept for the banner";
    EXPECT_TRUE(placeholder.activeSelf());
    const std::size_t destroyed = Calls("admob.banner.Destroy");

    user().isVIP(true);  // the mediator updates the areas on its own
    RunFrames(20);
    EXPECT_FLOAT_EQ(area.anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(area.anchorMax().y, 1.0f);
    EXPECT_FALSE(placeholder.activeSelf());
    EXPECT_EQ(Calls("admob.banner.Destroy"), destroyed + 1);
}

// --- Toast ----------------------------------------------------------------------------------------------

class ToastTest : public AdsFixture {
public:
    // The toast component is added last, when its child objects already exist, and its fields are
    // filled before the first frame runs. After that frame the content is expected to be hidden
    // until a notice arrives.
    void SetUp() override {
        AdsFixture::SetUp();
        manager();
        engine::SceneObject& canvas = Make("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::SceneObject& root = canvas.CreateChild("AdsToast");
        toastRoot = &root;
        engine::SceneObject& body = root.CreateChild("Content");
        engine::ui::RectOf(body).SetSizeDelta({900.0f, 160.0f});
        body.AddComponent<engine::ui::CanvasGroup>();
        engine::SceneObject& line = body.CreateChild("Message");
        engine::ui::RectOf(line).SetSizeDelta({860.0f, 90.0f});
        text = &line.AddComponent<engine::ui::Text>();
        loading = &body.CreateChild("Loading");
        engine::ui::RectOf(*loading).SetSizeDelta({760.0f, 30.0f});
        auto& slider = loading->AddComponent<engine::ui::Slider>();
        auto& toast = root.AddComponent<Base::Ads::AdsToast>();
        toast.message = text;
        toast.loadingObject = loading;
        toast.loadingSlider = &slider;
        content = &body;
        RunFrame();
    }
    // Frames until the toast is gone again.
    int FramesUp() {
        // The cap is 1920 frames, 30 s at 1/64 s, so a toast that stays up fails the range check
        // instead of hanging the run. Frames that ran before the call are not counted.
        int frames = 0;
        while (content->activeSelf() && frames < 64 * 30) {
            RunFrame();
            ++frames;
        }
        return frames;
    }
    // Plain pointers into the scene built in SetUp. The other objects sit below toastRoot, so none
    // of them may be used once a test has destroyed it.
    engine::SceneObject* toastRoot = nullptr;
    engine::SceneObject* content = nullptr;
    engine::SceneObject* loading = nullptr;
    engine::ui::Text* text = nullptr;
};

TEST_F(ToastTest, NoticesShowTheirLineForTheirTimeAndWaitOutAPause) {
    EXPECT_FALSE(content->activeSelf());
    AdsManager::ShowNotice(AdEvent::Close);
    RunFrames(3);
    ASSERT_TRUE(content->activeSelf());
    EXPECT_EQ(text->text(), "Thanks for watching video...!");
    EXPECT_FALSE(loading->activeSelf());
    // 1.5 s at 1/64 s and an eighth of a second's fade: about 104 frames, none while the game is paused.
    engine::time().scale = 0.0f;
    // 320 frames are 5 s, more than three times the notice's 1.5 s, so a countdown on unscaled
    // time would have ended long before the check.
    RunFrames(320);
    EXPECT_TRUE(content->activeSelf()) << "the countdown waits while the game is paused";
    engine::time().scale = 1.0f;
    const int frames = FramesUp();
    // 96 frames of display and 8 of fade make 104; the three frames run before the pause are
    // already spent, so about 101 are left, within 96 to 110.
    EXPECT_GE(frames, 96);
    EXPECT_LE(frames, 110);
}

TEST_F(ToastTest, TheLoadingNoticeOfAnAdCarriesItsBarForThreeAndAHalfSeconds) {
    AdsManager::ShowNotice(AdEvent::Show);
    RunFrames(3);
    EXPECT_EQ(text->text(), "Time to show ADs... please wait!");
    EXPECT_TRUE(loading->activeSelf());
    const int frames = FramesUp();
    // With the 8 frames of fade the total is 232, less the three that ran before counting began:
    // about 229.
    EXPECT_GE(frames, 218);  // 3.5 s is 224 frames
    EXPECT_LE(frames, 240);
}

TEST_F(ToastTest, WithoutAToastTheNoticeIsDroppedWithAWarning) {
    engine::Destroy(*toastRoot);
    // The frame lets the destruction take effect, so the static call below finds no toast and has
    // to cope without one.
    RunFrame();
    Base::Ads::AdsToast::ShowNotice("hello");
    EXPECT_EQ(log.Count("AdsToast NULL"), 1);
}

}  // namespace

// The ad views beside the mediator: the rectangle's screen position, the banner areas and placeholder,
// the app-open ad's answers, and the banner interstitial's countdown.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdmobAppOpen.h"
#include "ads/AdmobMRec.h"
#include "ads/AdmobMRecInter.h"
#include "ads/AdsBannerArea.h"
#include "ads/AdsBannerObj.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Base::Ads::AdmobMRec;
using Base::Ads::BannerPos;

// --- Rectangle position -----------------------------------------------------------------------------

struct PositionCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the list and hold
    // nothing but letters, digits or underscores.
    const char* name;
    BannerPos position;
    // x is added to the computed place and y is subtracted from it, so a positive y moves the
    // rectangle up: Center with {3, -4} goes from {55, 240} to {58, 244}.
    std::pair<int, int> offset;
    std::pair<int, int> expected;
};

// AdsFixture already brings a gtest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second test base.
class MRecPositionTest : public AdsFixture, public ::testing::WithParamInterface<PositionCase> {};

// A 1080 x 1920 screen at 420 dpi: scale 2.625, safe width 411 units, 730 high; the ad is 300 x 250.
TEST_P(MRecPositionTest, PlacesTheRectangleInDeviceUnits) {
    world().screen().SetSize(1080, 1920);
    const auto at = AdmobMRec::GetAdCustomPosition(GetParam().position, GetParam().offset);
    EXPECT_EQ(at, GetParam().expected);
}

// Worked values: centred x is (411 - 300) / 2 = 55.5, cut to 55; the right edge is 411 - 300 =
// 111; the bottom is 730 - 250 = 480 and the middle half of that, 240. TopCenter starts at y 0, so
// its offset of 10 gives -10.
INSTANTIATE_TEST_SUITE_P(
    Positions, MRecPositionTest,
    ::testing::Values(PositionCase{"TopCenter", BannerPos::TopCenter, {0, 10}, {55, -10}},
                      PositionCase{"BottomCenter", BannerPos::BottomCenter, {0, 0}, {55, 480}},
                      PositionCase{"LeftCenter", BannerPos::LeftCenter, {5, 0}, {5, 240}},
                      PositionCase{"RightCenter", BannerPos::RightCenter, {0, 0}, {111, 240}},
                      PositionCase{"Center", BannerPos::Center, {3, -4}, {58, 244}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, PositioningWithoutAViewThrows) {
    EXPECT_THROW(AdmobMRec::SetAdCustomPosition(nullptr, BannerPos::Center, {0, 0}), std::invalid_argument);
}

// --- Banner areas and the placeholder -------------------------------------------------------------------

class BannerAreaTest : public AdsFixture {
protected:
    // Builds the area as a stretched child of a canvas and runs one frame so the component is
    // started before SetArea is called. Set useBanner before calling this, as both tests do.
    Base::Ads::AdsBannerArea& MakeArea() {
        engine::SceneObject& canvas = Make("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::SceneObject& go = canvas.CreateChild("Area");
        engine::ui::RectOf(go).Stretch();
        auto& area = go.AddComponent<Base::Ads::AdsBannerArea>();
        RunFrame();
        return area;
    }
};

// The two edges move independently. A bottom banner of 158 / 1920 puts the lower anchor at about
// 0.082; a top banner of 0.05 then puts the upper one at 1 - 0.05 = 0.95 without undoing the
// first.
TEST_F(BannerAreaTest, TheBottomBannerRaisesTheLowerAnchorAndTheTopOneLowersTheUpper) {
    settings->useBanner = AdMediation::ADMOB;
    auto& area = MakeArea();
    auto& rect = engine::ui::RectOf(area.sceneObject());
    area.SetArea(158.0f / 1920.0f, BannerPos::BottomCenter);
    EXPECT_FLOAT_EQ(rect.anchorMin().y, 158.0f / 1920.0f);
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 1.0f);
    area.SetArea(0.05f, BannerPos::TopCenter);
    EXPECT_FLOAT_EQ(rect.anchorMin().y, 158.0f / 1920.0f) << "the raised lower anchor stays";
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 0.95f);
    // None puts both anchors back to the full range, whatever height comes with it: the 0.05 has
    // no effect.
    area.SetArea(0.05f, BannerPos::None);
    EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 1.0f);
}

TEST_F(BannerAreaTest, WithoutABannerTheAreaIsLeftAlone) {
    settings->useBanner = AdMediation::NONE;
    auto& area = MakeArea();
    area.SetArea(0.5f, BannerPos::BottomCenter);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(area.sceneObject()).anchorMin().y, 0.0f);
}

TEST_F(BannerAreaTest, ThePlaceholderMeasuresTheBannerFromTheShortSide) {
    engine::SceneObject& canvas = Make("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& parent = canvas.CreateChild("Parent");
    engine::ui::RectOf(parent).SetSizeDelta({1080.0f, 1920.0f});
    engine::SceneObject& go = parent.CreateChild("Banner");
    engine::ui::RectOf(go);
    go.AddComponent<engine::ui::AspectRatioFitter>();
    auto& banner = go.AddComponent<Base::Ads::AdsBannerObj>();
    RunFrames(2);
    // 1080 / 6.8 is 158.82; the setting keeps the whole part, 158, while the object's own height
    // below keeps the fraction.
    EXPECT_EQ(settings->customSafeBannerArea, 158);
    EXPECT_FLOAT_EQ(banner.aspectRatio, 1080.0f / 480.0f);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(go).sizeDelta().y, 1080.0f / 6.8f);
}

// --- App-open -------------------------------------------------------------------------------------

class AppOpenTest : public AdsFixture {
protected:
    // The base SetUp comes first because it creates the settings object that the unit id is
    // written to. The id is in place before the component exists, and one frame lets the component
    // start.
    void SetUp() override {
        AdsFixture::SetUp();
        settings->ADMOB_Android.appOpenUnitId = "unit/app-open";
        appOpen = &Make("AppOpen").AddComponent<Base::Ads::AdmobAppOpen>();
        RunFrame();
    }
    // Starts one request as a routine on the component and returns; the answers arrive in caller
    // while frames run. timeOut is in seconds and limits the wait for the load.
    void Wait(float timeOut = 8.6f) {
        appOpen->StartRoutine(appOpen->WaitUntilShow(caller->Callback(), "app_open", "default", timeOut));
    }
    Base::Ads::AdmobAppOpen* appOpen = nullptr;
};

TEST_F(AppOpenTest, ALoadedAdShowsAndAnswersShowThenClose) {
    Wait();
    ASSERT_TRUE(RunUntil([] { return admob::sim::Showing().has_value(); }, 200));
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::Show, AdType::AppOpen}}));
    RunFrames(2);  // the pause goes through the main-thread dispatcher
    EXPECT_EQ(world().time().scale, 0.0f) << "the game is paused under the ad";
    admob::sim::CloseShowing();
    RunFrames(3);
    EXPECT_EQ(caller->answers,
              (std::vector<Answer>{{AdEvent::Show, AdType::AppOpen}, {AdEvent::Close, AdType::AppOpen}}));
    EXPECT_EQ(appOpen->status(), AdEvent::None);
    EXPECT_EQ(world().time().scale, 1.0f);
}

// One request gives two answers here, first for the load and then for the show that could not
// follow, so a caller must not take the first answer for the last.
TEST_F(AppOpenTest, AFailedLoadAnswersItThenTheMissedShow) {
    Script([](admob::sim::Settings& s) { s.failingUnits = {"unit/app-open"}; });
    Wait();
    RunFrames(20);
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::LoadNotAvaiable, AdType::AppOpen},
                                                    {AdEvent::ShowNotAvailable, AdType::AppOpen}}));
}

// The 200 frames run well past the one-second limit, which shows that no ShowNotAvailable trails
// the time-out, unlike after a failed load.
TEST_F(AppOpenTest, ALoadPastTheTimeOutAnswersTimeOutOnly) {
    Script([](admob::sim::Settings& s) { s.neverAnswerUnits = {"unit/app-open"}; });
    Wait(1.0f);
    RunFrames(200);
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::LoadTimeOut, AdType::AppOpen}}));
}

TEST_F(AppOpenTest, AnEmptyUnitAnswersNotAvailable) {
    settings->ADMOB_Android.appOpenUnitId = "";
    Wait();
    RunFrames(5);
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::AppOpen}}));
}

// --- Banner interstitial --------------------------------------------------------------------------------

TEST_F(AdsFixture, TheBannerInterstitialCountsDownBeforeItCanBeClosed) {
    settings->ADMOB_Android.mrecUnitId = "unit/mrec";
    engine::SceneObject& canvas = Make("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& panel = canvas.CreateChild("Panel");
    engine::ui::RectOf(panel).Stretch();
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    engine::SceneObject& label = panel.CreateChild("Countdown");
    engine::ui::RectOf(label).SetSizeDelta({600, 100});
    auto& text = label.AddComponent<engine::ui::Text>();
    engine::SceneObject& close = panel.CreateChild("Close");
    engine::ui::RectOf(close).SetSizeDelta({200, 100});
    auto& button = close.AddComponent<engine::ui::Button>();
    // The view sits on its own object outside the panel, so hiding the panel at the end does not
    // deactivate the view that still has to answer and resume the game.
    auto& view = Make("MRecInter").AddComponent<Base::Ads::AdmobMRecInter>();
    view.content = &group;
    view.timeEnableCloseStatus = &text;
    view.closeButton = &button;
    view.adType = AdType::MRecInter;
    RunFrame();

    view.CheckToShow(caller->Callback(), "inter", "item", 5);
    // No frame has run since the request, so the loading text is set inside the call.
    EXPECT_EQ(text.text(), "AD is loading...");
    std::vector<std::string> lines;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Keeps a text only when it differs from the last one, so a line shown for many frames
            // is recorded once. The loop ends on the frame the close button becomes active.
            if (lines.empty() || lines.back() != text.text())
                lines.push_back(text.text());
            return close.activeSelf();
        },
        1000));
    EXPECT_EQ(lines.back(), "Thanks for watching");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "5 seconds remaining"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2 seconds remaining"), lines.end());
    // The end of the countdown answers nothing; the one answer, ShowSuccess, comes after the close
    // button is clicked.
    EXPECT_TRUE(caller->answers.empty());
    button.onClick.Invoke();
    RunFrames(20);
    EXPECT_EQ(caller->answers, (std::vector<Answer>{{AdEvent::ShowSuccess, AdType::MRecInter}}));
    EXPECT_EQ(world().time().scale, 1.0f);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace

// The game as a phone player starts it: the start-up scene at build index 0 brings the services up,
// offers the age gate and the open ads on first runs, and hands over to the selection and the house.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HouseFixture.h"
#include "admob/Sim.h"
#include "ads/AdmobMRec.h"
#include "ads/AdsManager.h"
#include "ads/startup/AdsSplash.h"
#include "analytics/FirebaseManager.h"
#include "appsflyer/AppsFlyer.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"
#include "game/C_ReturnButtonHause.h"
#include "scenes/select/SelectScene.h"
#include "scenes/startup/StartupScene.h"

namespace {

using Base::Ads::AdsSplash;
using Script = std::function<void(admob::sim::Settings&)>;
// RunSeconds() turns seconds into a frame limit with this, so 0.5 s is 32 frames.
constexpr int kFramesPerSecond = 64;

// The analytics events of one name, as sent (their arguments).
std::vector<std::string> EventArgs(const std::string& name) {
    // The quotes around the name make the match exact: "year_confirm" would not find
    // "year_confirm_click". The whole argument text is returned, so callers can look for a
    // parameter in it.
    std::vector<std::string> found;
    for (const auto& e : firebase::sim::Journal::Find("analytics.LogEvent"))
        if (e.args.find("\"" + name + "\"") != std::string::npos)
            found.push_back(e.args);
    return found;
}
std::size_t Events(const std::string& name) {
    return EventArgs(name).size();
}

// SDK calls of one kind whose arguments name a unit containing `unit`.
std::size_t CallsFor(const std::string& api, const std::string& unit) {
    // Unlike EventArgs(), this matches without quotes, so "interstitial-open" counts the high,
    // medium and all tiers together.
    std::size_t n = 0;
    for (const auto& e : firebase::sim::Journal::Find(api))
        if (e.args.find(unit) != std::string::npos)
            ++n;
    return n;
}

// Runs the real start-up scene for each test. Derived fixtures vary the launch through
// ScriptAds(), which sets how the simulated ads behave, and Seed(), which puts preferences, files
// or log sinks in place.
class StartupTest : public HouseTest {
protected:
    void SetUp() override {
        LaunchStartUp([this](admob::sim::Settings& s) { ScriptAds(s); });
    }
    virtual void ScriptAds(admob::sim::Settings&) {}

    // Null once the start-up scene is gone, so a condition polled across the hand-over must check
    // it before use.
    AdsSplash* splash() { return engine::FindObjectOfType<AdsSplash>(); }
    std::string activeScene() { return world().scenes().GetActiveScene().name(); }
    bool RunSeconds(float seconds, const std::function<bool()>& until) {
        // The product is cut to whole frames. With a condition that stays false, the call simply
        // lets that much time pass, and its result is then ignored.
        return RunUntil(until, static_cast<int>(seconds * kFramesPerSecond));
    }
    bool ReachSelection(float seconds = 40.0f) {
        return RunSeconds(seconds, [this] { return activeScene() == scenes::kSelectSceneName; });
    }
    // The check for null comes first, so this can be polled until the selection is active and then
    // just answers false.
    bool GateOpen() { return splash() && splash()->actionScreen->activeInHierarchy(); }
    // Loads of the open interstitial (the mediator loads its own in-game units beside them).
    std::size_t OpenInterLoads() { return CallsFor("admob.interstitial.Load", "interstitial-open"); }
    // Has no check for null: call it only while the start-up scene is up.
    std::string StatusText() { return splash()->textStatus->text(); }
};

// Follows a first launch as far as the age gate. The save must be loaded before UserData can be
// expected, and the extra second after the gate opens leaves time for its event and the status
// line.
TEST_F(StartupTest, TheStartUpSceneIsBuildIndexZeroAndBringsTheServicesUp) {
    EXPECT_EQ(world().scenes().NameAt(0), scenes::kStartupSceneName);
    EXPECT_EQ(world().scenes().NameAt(1), scenes::kSelectSceneName);
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(splash()->splashScreen->activeInHierarchy());
    ASSERT_TRUE(RunSeconds(5, [] { return Base::DataManager::IsLoaded; })) << "the save file is loaded";
    EXPECT_NE(Base::DataManager::UserData, nullptr);
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    RunSeconds(1, [] { return false; });
    EXPECT_EQ(Events("year_confirm_show"), 1u);
    EXPECT_EQ(StatusText(), "Thanks for choosing our game!");
}

// The SDK records the shown rectangle's impression and its paid value; a rectangle loaded hidden has none.
TEST_F(StartupTest, TheAgeGatesRectangleReportsItsImpressionAndRevenueOnceShown) {
    // The wait ends as soon as the gate is open, before the rectangle has had time to report
    // anything. That makes the count of 0 below meaningful.
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    EXPECT_EQ(Events("paid_ad_impression"), 0u) << "loaded but not on screen yet";
    RunSeconds(1, [] { return false; });
    EXPECT_EQ(splash()->bannerRectangleAd->status(), Base::Ads::AdEvent::ShowSuccess);
    EXPECT_EQ(Events("paid_ad_impression"), 1u);
    // Exactly one paid value has been added up. A second impression would double the sum to 0.003.
    EXPECT_DOUBLE_EQ(Base::Ads::AdsManager::revenue, 0.0015);
    EXPECT_EQ(firebase::sim::Journal::Count("appsflyer.adrevenue.LogAdRevenue"), 1u);
    RunSeconds(3, [] { return false; });
    EXPECT_EQ(Events("paid_ad_impression"), 1u) << "one impression per loaded ad";
}

// The start-up's own SDK start answers on the main thread (its line is written while ads debug is on).
class StartupSdkAnswerTest : public StartupTest {
protected:
    // The instance must exist and debug must be on before the launch gets to the ads, or the
    // awaited line is never written. The sink notes the thread that logs the line, which is the
    // thread the answer came on.
    void Seed() override {
        Base::Ads::AdsManager::CheckInstance();
        Base::Ads::AdsManager::IsDebug(true);
        sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) {
            if (e.text.find("AD SPLASH Initialize: DONE") != std::string::npos)
                answeredOn_.push_back(std::this_thread::get_id());
        });
    }
    // The sink captures this fixture, so it goes first. A line logged during the rest of the
    // teardown would otherwise still call into it.
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        StartupTest::TearDown();
    }
    std::uint64_t sink_ = 0;
    std::vector<std::thread::id> answeredOn_;  // written under the log's lock
};

// The test's own thread runs the frames and is therefore the main thread. The workers are joined
// before the list is read, because the read does not take the log's lock.
TEST_F(StartupSdkAnswerTest, TheSdkStartAnswersTheStartUpOnTheMainThread) {
    ASSERT_TRUE(RunSeconds(10, [this] { return StatusText() == "Firebase Manager initialize..."; }));
    firebase::sim::JoinWorkers();
    ASSERT_EQ(answeredOn_.size(), 1u);
    EXPECT_EQ(answeredOn_.front(), std::this_thread::get_id());
}

// --- The paths of a launch --------------------------------------------------------------------------

struct PathCase {
    const char* name;
    bool vip;
    bool gatePassed;     // "isShowBanner" raised before
    bool openInterDone;  // "isShowInterstitial" at its limit before
    bool rectangleFills;
    // True only for a player who isn't a VIP, hasn't passed the gate and gets a rectangle: the
    // gate is not opened without its ad.
    bool gateExpected;
    std::size_t interLoads;  // open interstitial requests
    int shownInterCount;     // "isShowInterstitial" afterwards
};

class StartupPathTest : public StartupTest, public ::testing::WithParamInterface<PathCase> {
protected:
    // A fill rate of 0 leaves the banner format without ads, so the gate's rectangle cannot load.
    // Interstitials keep their settings.
    void ScriptAds(admob::sim::Settings& s) override {
        if (!GetParam().rectangleFills)
            s.of(admob::Format::Banner).fillRate = 0.0f;
    }
    void Seed() override {
        if (GetParam().gatePassed)
            engine::prefs().SetInt(AdsSplash::kShowBannerKey, 1);
        if (GetParam().openInterDone)
            engine::prefs().SetInt(AdsSplash::kShowInterstitialKey, 1);
    }
};

// VIP is a field of the user data, so it can be set only once the save is loaded. That still comes
// early enough for the start-up to skip the gate and the open interstitial.
TEST_P(StartupPathTest, TakesItsWayToTheSelection) {
    const PathCase& c = GetParam();
    if (c.vip) {
        ASSERT_TRUE(RunSeconds(5, [] { return Base::DataManager::IsLoaded; }));
        Base::DataManager::UserData->isVIP(true);
    }
    // Remembers that the gate was open at some point, since it's gone by the time the selection is
    // active.
    bool gateSeen = false;
    ASSERT_TRUE(RunSeconds(60, [&] {
        gateSeen = gateSeen || GateOpen();
        return activeScene() == scenes::kSelectSceneName;
    }));
    EXPECT_EQ(gateSeen, c.gateExpected);
    EXPECT_EQ(Events("year_confirm_show"), c.gateExpected ? 1u : 0u);
    EXPECT_EQ(OpenInterLoads(), c.interLoads);
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kShowInterstitialKey), c.shownInterCount);
    EXPECT_EQ(Events("ad_manganger_init"), 1u);
    EXPECT_EQ(Events("load_scene_game"), 1u);
    EXPECT_TRUE(Base::Ads::AdsManager::IsInit);
}

// In the last case the count is 1 without any request because Seed() wrote it. In the three cases
// with a request it rises from 0 during the launch.
INSTANTIATE_TEST_SUITE_P(
    Launches, StartupPathTest,
    ::testing::Values(
        // name, vip, gatePassed, openInterDone, rectangleFills, gate, interLoads, shownInterCount
        PathCase{"Vip", true, false, false, true, false, 0, 0},
        PathCase{"GatePendingWithRectangle", false, false, false, true, true, 1, 1},
        PathCase{"GatePendingWithoutRectangle", false, false, false, false, false, 1, 1},
        PathCase{"GatePassedOpenInterPending", false, true, false, true, false, 1, 1},
        PathCase{"NothingLeftToShow", false, true, true, true, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The progress bar of a launch with nothing left to show, phase by phase: 0.85 while the ads start, 0.9 while
// the scene loads, then 1.
class StartupProgressTest : public StartupTest {
protected:
    // With both marks set, neither the gate nor the open interstitial holds the bar up, so only
    // the phases of the start-up move it.
    void Seed() override {
        engine::prefs().SetInt(AdsSplash::kShowBannerKey, 1);
        engine::prefs().SetInt(AdsSplash::kShowInterstitialKey, 1);
    }
};

// The highest progress shown under each status line, in the order they came.
TEST_F(StartupProgressTest, AdsStartAtEightyFiveAndTheLoadHeadsForNinety) {
    // One entry for each run of the same status line, holding the largest bar value seen under it.
    // A new line opens a new entry at 0, and the splash() check skips the frames after the scene
    // has gone.
    std::vector<std::pair<std::string, float>> tops;
    ASSERT_TRUE(RunSeconds(60, [&] {
        if (splash()) {
            const std::string now = StatusText();
            if (tops.empty() || tops.back().first != now)
                tops.emplace_back(now, 0.0f);
            tops.back().second = std::max(tops.back().second, splash()->processLoading->value());
        }
        return activeScene() == scenes::kSelectSceneName;
    }));
    // Gives -1 for a line that never appeared, so a missing phase fails the checks below and can't
    // pass as a low value.
    auto top = [&tops](const std::string& status) {
        for (const auto& [text, value] : tops)
            if (text == status)
                return value;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(top("Ads manager init..."), 0.85f) << "reached: the ads take longer than 0.5 s";
    const float loading = top("Loading game scene...");
    EXPECT_GT(loading, 0.85f);
    EXPECT_LE(loading, 0.9f);
}

// A next scene missing from the build leaves the start-up screen up with its message; the bar stops at 0.9.
TEST_F(StartupProgressTest, AMissingNextSceneStaysOnTheStartUpScreen) {
    // The name is replaced before the start-up gets as far as loading its next scene, so the load
    // itself meets a name that isn't in the build.
    ASSERT_NE(splash(), nullptr);
    splash()->loadSceneName = "Nowhere";
    ASSERT_TRUE(RunSeconds(30, [this] { return StatusText() == "GAME SCENE - Couldn't be loaded!"; }));
    EXPECT_TRUE(log.Contains("AD SPLASH the next scene (Nowhere) is not in the build's scene list"));
    // Three more seconds show that the failure is a resting state: no later step switches the
    // scene, changes the message or moves the bar. The load event is sent once even though the
    // load fails.
    RunSeconds(3, [] { return false; });
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(activeScene(), scenes::kStartupSceneName);
    EXPECT_TRUE(splash()->splashScreen->activeInHierarchy());
    EXPECT_EQ(StatusText(), "GAME SCENE - Couldn't be loaded!");
    EXPECT_FLOAT_EQ(splash()->processLoading->value(), 0.9f);
    EXPECT_EQ(Events("load_scene_game"), 1u);
}

// --- The remote open-ad wait --------------------------------------------------------------------------

struct WaitCase {
    const char* name;
    // Pasted into the JSON as it stands, so "2" becomes a number, while the infinite case brings
    // its own quotes and becomes a string.
    const char* remote;  // the value in remote_config.json
    float wait;          // the start-up's open-ad wait: doubled for a player who has seen no interstitial
    bool refused;
};

// A returning player with nothing left to show: the scene load starts after half the wait.
class RemoteWaitTest : public StartupTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    // Both marks are set so that no gate or ad delays the launch, which leaves the configured wait
    // as what the scene load depends on.
    void Seed() override {
        engine::prefs().SetInt(AdsSplash::kShowBannerKey, 1);
        engine::prefs().SetInt(AdsSplash::kShowInterstitialKey, 1);
        std::ofstream(dataPath() / "remote_config.json")
            << std::string(R"({"timeToWaitOpenAd": )") + GetParam().remote + "}";
    }
};

// The value 6.8 is the wait before the start-up has chosen one, so a change from it marks the
// moment of the choice. No case expects 6.8, or this condition would never come true.
TEST_P(RemoteWaitTest, AWaitBeyondThirtySecondsOrNotFiniteIsRefusedAndTheStartUpGoesOn) {
    const WaitCase& c = GetParam();
    ASSERT_TRUE(RunSeconds(10, [this] { return splash()->timeOutLoadAd != 6.8f; }));
    EXPECT_FLOAT_EQ(splash()->timeOutLoadAd, c.wait);
    EXPECT_EQ(log.Count("AD SPLASH timeToWaitOpenAd", engine::LogLevel::Warning), c.refused ? 1 : 0);
    // Half the wait plus ten seconds of slack: 12 s for a wait of 4, and 40 s for a wait of 60.
    EXPECT_TRUE(ReachSelection(c.wait * 0.5f + 10.0f));
}

// This player has seen no interstitial, so each wait is doubled: 2 gives 4 and 30 gives 60, while
// a refused value falls back to 6.8 and gives 13.6. "1e39" is beyond the range of a float and
// becomes infinite. A negative value falls back as well, but without a warning.
INSTANTIATE_TEST_SUITE_P(Waits, RemoteWaitTest,
                         ::testing::Values(WaitCase{"Two", "2", 4.0f, false},
                                           WaitCase{"AtTheBound", "30", 60.0f, false},
                                           WaitCase{"AnHour", "3600", 13.6f, true},
                                           WaitCase{"Huge", "1e30", 13.6f, true},
                                           WaitCase{"Infinite", R"("1e39")", 13.6f, true},
                                           WaitCase{"Negative", "-1", 13.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The age gate -----------------------------------------------------------------------------------

struct AgeCase {
    int age;
    bool accepted;
    // The start of the log line for a refused age; the age itself follows it. Empty where the age
    // is accepted.
    const char* error;
};

class AgeGateTest : public StartupTest, public ::testing::WithParamInterface<AgeCase> {};

// Tries both sides of each limit: 8 and 9, 59 and 60. A refused year still sets tempAge, but the
// selected year stays as it was and the label turns to dashes.
TEST_P(AgeGateTest, AcceptsNineToFiftyNine) {
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    AdsSplash& s = *splash();
    const int shown = s.yearSelected();
    s.yearSelected(2026 - GetParam().age);
    EXPECT_EQ(s.tempAge, GetParam().age);
    if (GetParam().accepted) {
        EXPECT_EQ(s.yearSelected(), 2026 - GetParam().age);
        EXPECT_EQ(s.yearSelectContent->text(), std::to_string(2026 - GetParam().age));
    } else {
        EXPECT_EQ(s.yearSelected(), shown);
        EXPECT_EQ(s.yearSelectContent->text(), "- - - -");
        EXPECT_TRUE(log.Contains(std::string(GetParam().error) + std::to_string(GetParam().age)));
    }
}

INSTANTIATE_TEST_SUITE_P(Ages, AgeGateTest,
                         ::testing::Values(AgeCase{8, false, "Age Select too small "}, AgeCase{9, true, ""},
                                           AgeCase{59, true, ""}, AgeCase{60, false, "Age Select too old "}),
                         [](const auto& info) { return "Age" + std::to_string(info.param.age); });

// The clock reads 2026, so the picker opens at 2010 with its neighbours on the two buttons. The
// step goes through a real tap, which also raises the consent mark.
TEST_F(StartupTest, ThePickerStartsSixteenYearsBackAndTheButtonsStep) {
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    AdsSplash& s = *splash();
    EXPECT_EQ(s.yearSelected(), 2010);
    EXPECT_EQ(s.yearPrevButtonContent->text(), "2009");
    EXPECT_EQ(s.yearNextButtonContent->text(), "2011");
    TapUi("Canvas/AgeGate/Picker/YearPrev");
    EXPECT_EQ(s.yearSelected(), 2009);
    EXPECT_EQ(s.yearSelectContent->text(), "2009");
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kConsentKey), 1) << "a pick counts as consent";
}

// Goes through the gate as a player would: pick a year, wait for the confirm button, tap it.
// Picking alone does not show the button, as the check right after it makes sure.
TEST_F(StartupTest, AnAcceptedYearConfirmedInTheLastSecondsPassesTheGate) {
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    splash()->yearSelected(1996);  // 30
    ASSERT_FALSE(splash()->yearConfirmButton->sceneObject().activeSelf());
    // The countdown restarts at 19.5 s; the confirm button comes in its last five.
    ASSERT_TRUE(RunSeconds(20, [this] { return splash()->yearConfirmButton->sceneObject().activeSelf(); }));
    RunFrame();  // the status line is written through the dispatcher
    // A result of 0 from rfind() at position 0 means that the line starts with this text. The
    // number of seconds is left open, because it depends on the frame.
    EXPECT_EQ(StatusText().rfind("Auto close and show later in ", 0), 0u);
    EXPECT_EQ(StatusText().back(), 's');
    TapUi("Canvas/AgeGate/Picker/Confirm");
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kShowBannerKey), 1);
    const auto clicks = EventArgs("year_confirm_click");
    ASSERT_EQ(clicks.size(), 1u);
    // 2026 - 1996 is 30, so the event carries the age and not the year.
    EXPECT_NE(clicks[0].find("\"age\":30"), std::string::npos) << clicks[0];
    EXPECT_TRUE(ReachSelection(10));
}

// An accepted year restarts the countdown; the confirm button offers itself in its last seconds up to the
// age of 49 (the clock reads 2026).
struct ConfirmAgeCase {
    const char* name;
    int year;
    bool offered;

    // GoogleTest finds this by argument lookup and prints the case by its name. Without it the
    // struct would be printed as raw bytes.
    friend void PrintTo(const ConfirmAgeCase& c, std::ostream* os) { *os << c.name; }
};

class ConfirmAge : public StartupTest, public ::testing::WithParamInterface<ConfirmAgeCase> {};

// Nobody taps here: the gate runs out by itself, and the test only remembers whether the button
// was ever active. The null check is needed because the condition is still evaluated once the
// start-up scene has gone.
TEST_P(ConfirmAge, ConfirmButtonOnlyUpToFortyNine) {
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    splash()->yearSelected(GetParam().year);
    bool offered = false;
    ASSERT_TRUE(RunSeconds(40, [&] {
        offered = offered || (splash() && splash()->yearConfirmButton->sceneObject().activeSelf());
        return activeScene() == scenes::kSelectSceneName;
    }));
    EXPECT_EQ(offered, GetParam().offered);
}

// 1977 makes 49 and 1976 makes 50, one on each side of the limit. Ages from 50 to 59 are accepted
// by the picker but never get the button.
INSTANTIATE_TEST_SUITE_P(
    Ages, ConfirmAge,
    ::testing::Values(ConfirmAgeCase{"Nine", 2017, true}, ConfirmAgeCase{"FortyNine", 1977, true},
                      ConfirmAgeCase{"Fifty", 1976, false}, ConfirmAgeCase{"FiftyNine", 1967, false}),
    [](const ::testing::TestParamInfo<ConfirmAgeCase>& info) { return std::string(info.param.name); });

// A refused year must not count as an answer. The countdown runs out as if nothing had been
// picked, and the gate's mark stays at 0 for the next launch.
TEST_F(StartupTest, ARefusedYearNeverBringsTheConfirmButtonOrPassesTheGate) {
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    splash()->yearSelected(2019);  // 7: refused
    bool confirmShown = false;
    ASSERT_TRUE(RunSeconds(40, [&] {
        confirmShown = confirmShown || (splash() && splash()->yearConfirmButton->sceneObject().activeSelf());
        return activeScene() == scenes::kSelectSceneName;
    }));
    EXPECT_FALSE(confirmShown);
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kShowBannerKey), 0) << "the gate comes back next launch";
    EXPECT_EQ(Events("year_confirm_click"), 0u);
}

// The status is read every frame and kept when it changes, so a line that stands for a second
// can't be missed. The test then looks for one line from the start of the countdown and one from
// its last seconds.
TEST_F(StartupTest, NoAnswerCountsDownThirtySecondsAndGoesOn) {
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen(); }));
    std::vector<std::string> lines;
    ASSERT_TRUE(RunSeconds(40, [&] {
        if (splash() && (lines.empty() || lines.back() != StatusText()))
            lines.push_back(StatusText());
        return activeScene() == scenes::kSelectSceneName;
    }));
    EXPECT_EQ(Events("year_confirm_auto_close"), 1u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Choose your birthday year!"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Auto close and show later in 4s"), lines.end());
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kShowBannerKey), 0);
}

// --- The age gate beside its rectangle, at the sizes a window takes ----------------------------------

struct GateSizeCase {
    const char* name;
    int width, height;
    engine::Vector2 adPixels;  // the 300 x 250 rectangle as drawn
};

// A UI element's rectangle in screen pixels.
engine::Rect ScreenRect(const engine::ui::RectTransform& rect) {
    // Canvas coordinates start at the centre of the screen, pixel coordinates at a corner. Each
    // position is scaled and then moved by half the screen: with a factor of 0.5 on a screen 540
    // wide, x = 100 becomes 50 + 270 = 320. Sizes are only scaled.
    const engine::Rect r = rect.canvasRect();
    const float k = rect.rootCanvas()->scaleFactor();
    const float cx = static_cast<float>(engine::screen().width()) * 0.5f;
    const float cy = static_cast<float>(engine::screen().height()) * 0.5f;
    return {r.x * k + cx, r.y * k + cy, r.width * k, r.height * k};
}

class AgeGateLayoutTest : public StartupTest, public ::testing::WithParamInterface<GateSizeCase> {
protected:
    // The window gets its size in the same hook as the ads' settings, so both are in force before
    // the test body runs.
    void ScriptAds(admob::sim::Settings& s) override {
        s.drawScreen = true;  // the rectangle on screen, where it covers what lies under it
        world().screen().SetSize(GetParam().width, GetParam().height);
    }
    engine::Rect RectOf(const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::Find(path);
        // Throws because a GoogleTest ASSERT can't be used in a function that returns a value. The
        // exception ends the test as a failure that names the path.
        if (!o)
            throw std::runtime_error("no UI object " + path);
        return ScreenRect(engine::ui::RectOf(*o));
    }
    // The control lies on the screen and clear of the rectangle.
    void ExpectClear(const std::string& path, const engine::Rect& ad) {
        // Both rectangles are upright, so two opposite corners on the screen mean that the whole
        // control is on it.
        const engine::Rect r = RectOf(path);
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(GetParam().width),
                                  static_cast<float>(GetParam().height)};
        EXPECT_FALSE(r.Overlaps(ad)) << path << " lies under the rectangle";
        EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << path << " is cut by the edge";
    }
};

// Checks the positions first and then taps, since a control can look free and still have its tap
// taken by the ad. The confirm button is left out of the first list because it isn't active until
// the last seconds, and is checked after the wait.
TEST_P(AgeGateLayoutTest, TheControlsLieBesideTheRectangleAndAnswerThePointer) {
    // The rectangle is a drawn object of its own, so an open gate alone isn't enough; its frame
    // must exist before it can be measured.
    ASSERT_TRUE(RunSeconds(20, [this] { return GateOpen() && engine::SceneObject::Find("AdBanner/Frame"); }));
    const engine::Rect ad = RectOf("AdBanner/Frame");
    EXPECT_NEAR(ad.width, GetParam().adPixels.x, 1.0f);
    EXPECT_NEAR(ad.height, GetParam().adPixels.y, 1.0f);
    for (const char* path :
         {"Canvas/AgeGate/Picker/Question", "Canvas/AgeGate/Picker/YearPrev", "Canvas/AgeGate/Picker/Year",
          "Canvas/AgeGate/Picker/YearNext", "Canvas/AgeGate/Consent/Agree", "Canvas/AgeGate/Consent/Text"})
        ExpectClear(path, ad);

    TapUi("Canvas/AgeGate/Picker/YearPrev");
    EXPECT_EQ(splash()->yearSelectContent->text(), "2009");
    TapUi("Canvas/AgeGate/Consent/Agree");
    // The step to 2009 had raised the consent mark to 1. Reading 0 now shows that the tap really
    // reached the toggle.
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kConsentKey), 0) << "the toggle took the tap";
    ASSERT_TRUE(RunSeconds(20, [this] { return splash()->yearConfirmButton->sceneObject().activeSelf(); }));
    ExpectClear("Canvas/AgeGate/Picker/Confirm", ad);
    TapUi("Canvas/AgeGate/Picker/Confirm");
    EXPECT_EQ(engine::prefs().GetInt(AdsSplash::kShowBannerKey), 1) << "the gate is passed";
    EXPECT_EQ(EventArgs("year_confirm_click").size(), 1u);
    EXPECT_TRUE(ReachSelection(10));
}

// The ad grows with the width of the window. At 1080 it is drawn at 2.625 times its 300 x 250,
// giving 787.5 x 656.25. At 360 it is a third of that, 262.5 x 218.75, and at 486 it is 0.45 of
// it, about 354.4 x 295.3.
INSTANTIATE_TEST_SUITE_P(Windows, AgeGateLayoutTest,
                         ::testing::Values(GateSizeCase{"Small", 360, 640, {262.5f, 218.75f}},
                                           GateSizeCase{"OpenedOnA540Screen", 486, 864, {354.4f, 295.3f}},
                                           GateSizeCase{"HalfReference", 540, 960, {393.75f, 328.1f}},
                                           GateSizeCase{"Reference", 1080, 1920, {787.5f, 656.25f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Open-ad tiers -----------------------------------------------------------------------------------

// The rectangle loads of the age gate, in order.
std::vector<std::string> BannerUnits() {
    // Keeps only the gate's own units and leaves other banner loads out. The entries are whole
    // argument texts, so callers search in them and don't compare for equality.
    std::vector<std::string> units;
    for (const auto& e : firebase::sim::Journal::Find("admob.banner.Load"))
        if (e.args.find("mrec-open") != std::string::npos)
            units.push_back(e.args);
    return units;
}

class RectangleTiersTest : public StartupTest {
protected:
    // The first two tiers have no ad, so the gate can open only if the third is asked and fills.
    void ScriptAds(admob::sim::Settings& s) override {
        s.failingUnits = {"house-android/mrec-open-high", "house-android/mrec-open-medium"};
    }
};

// The journal keeps the order of the calls, so the three positions prove that the tiers were tried
// from high to all, one load each.
TEST_F(RectangleTiersTest, ATierWithoutAnAdLeadsToTheNext) {
    ASSERT_TRUE(RunSeconds(30, [this] { return GateOpen(); }));
    auto units = BannerUnits();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_NE(units[0].find("mrec-open-high"), std::string::npos);
    EXPECT_NE(units[1].find("mrec-open-medium"), std::string::npos);
    EXPECT_NE(units[2].find("mrec-open-all"), std::string::npos);
}

class RectangleTimeOutTest : public StartupTest {
protected:
    // No answer is not the same as an empty one: a failing unit reports at once that it has no ad,
    // while this one leaves the request open until its time-out.
    void ScriptAds(admob::sim::Settings& s) override {
        s.neverAnswerUnits = {"house-android/mrec-open-high"};
    }
};

// Only one load is made: after a time-out the lower tiers aren't asked, and the launch still
// reaches the selection. The log text has a space before its colon and must match exactly.
TEST_F(RectangleTimeOutTest, ATimedOutTierEndsTheTiering) {
    ASSERT_TRUE(ReachSelection(60));
    EXPECT_EQ(BannerUnits().size(), 1u);
    EXPECT_TRUE(log.Contains("AdRequest : TIME OUT in "));
}

// --- A whole run ----------------------------------------------------------------------------------

TEST_F(StartupTest, AFirstRunReachesTheHouseWinsATaskAndASecondLaunchKeepsIt) {
    ASSERT_TRUE(ReachSelection(60));
    // One more frame after the selection becomes active, before its card is looked up and tapped.
    RunFrame();
    TapUi("Canvas/Card_Panda");
    ASSERT_TRUE(RunSeconds(20, [this] { return activeScene() == "Game" && C_GameMananger::mc_this; }))
        << activeScene() << " time scale " << world().time().scale;
    PlayIntro();
    WinTask(E_Level::fridge);
    EXPECT_GE(Base::DataManager::UserData->totalComplete, 1);
    // The event file is read while the world is still running, so the events must reach the disk
    // without waiting for a shutdown.
    std::ifstream analytics(dataPath() / "analytics.jsonl");
    const std::string text((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("load_scene_game"), std::string::npos);

    // The house's return-to-start sign runs the whole start-up again without doubling a service.
    auto* home = engine::FindObjectOfType<C_ReturnButtonHause>();
    ASSERT_NE(home, nullptr);
    TapWorld(home->transform().position() + engine::Vector3{0.65f, 0.0f, 0.0f});
    ASSERT_TRUE(RunSeconds(1, [this] { return activeScene() == scenes::kStartupSceneName; }));
    // The card isn't tapped this time: after the first choice the launch passes the selection by
    // itself.
    ASSERT_TRUE(RunSeconds(60, [this] { return activeScene() == "Game" && C_GameMananger::mc_this; }))
        << "a returning player goes from the start-up straight on to the house";
    // The start-up scene has now run twice in one world. A service that survived the first run
    // must be found and used again, so one of each is expected, not two.
    EXPECT_EQ(engine::FindObjectsOfType<Base::DataManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Base::Ads::AdsManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Base::FirebaseManager>().size(), 1u);

    // A second launch over the same data folder, after an orderly end of the first.
    world().Shutdown();
    // Stands for closing and opening the app: the shutdown before it lets the profile reach the
    // disk, and the new world needs the game registered again before a scene can load. What the
    // checks below find can only have come from the data folder.
    RestartWorld();
    RegisterGame();
    world().scenes().LoadScene(0);
    ASSERT_TRUE(RunSeconds(60, [this] { return activeScene() == "Game" && C_GameMananger::mc_this; }));
    EXPECT_GE(Base::DataManager::UserData->totalComplete, 1) << "the profile kept the win";
    EXPECT_FALSE(splash()) << "the start-up scene is gone";
}

}  // namespace

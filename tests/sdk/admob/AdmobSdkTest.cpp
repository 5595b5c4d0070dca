// The stand-in ads SDK: its start on a worker or the main thread, loads by script, full-screen shows with
// their events, the ad screen and the script file.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "admob/AdScreen.h"
#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "admob/Sim.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "firebase/Sim.h"

namespace {

// Gives each test a freshly reset simulator with no drawn ad screen. A test changes only the
// settings it cares about, through Script, and runs frames to let the answers arrive.
class AdmobSdkTest : public engine::testing::TestWorld {
public:
    void SetUp() override {
        admob::sim::Reset();
        // This is a local copy, so edits to it take effect only once Configure hands it back.
        auto s = admob::sim::Current();
        s.drawScreen = false;
        // With 0 an ad is still showing a frame after Show, so the tests close it themselves; a
        // test that wants an ad to end by itself sets a positive time.
        s.showSeconds = 0.0f;
        admob::sim::Configure(s);
    }
    // The simulator's settings live outside the fixture and would otherwise carry over into the
    // next test.
    void TearDown() override { admob::sim::Reset(); }
    // Starts from the current settings, not from fresh ones, so what SetUp or an earlier Script
    // call chose stays in force unless the change touches it.
    static void Script(const std::function<void(admob::sim::Settings&)>& change) {
        auto s = admob::sim::Current();
        change(s);
        admob::sim::Configure(s);
    }

    // Loads an interstitial and runs until its answer.
    std::shared_ptr<admob::InterstitialAd> LoadInterstitial(const std::string& unit = "u") {
        std::shared_ptr<admob::InterstitialAd> loaded;
        // Kept apart from the ad because an answer may carry no ad; waiting for a non-null pointer
        // would confuse a refused load with a late one. The result is null after a refusal.
        bool answered = false;
        admob::InterstitialAd::Load(unit, {}, [&](auto ad, auto) {
            loaded = ad;
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }, 200));
        return loaded;
    }
};

TEST_F(AdmobSdkTest, TheStartAnswersOnAWorkerUnlessMainThreadDeliveryIsAsked) {
    // Atomic because the first answer arrives on a worker. The thread id is stored before the
    // increment, so once the main thread reads 1 here the id is ready to read too.
    std::atomic<int> answers{0};
    std::thread::id workerAnswer;
    admob::MobileAds::Initialize([&](const admob::InitializationStatus& status) {
        workerAnswer = std::this_thread::get_id();
        EXPECT_EQ(status.ToString(), "Ready");
        ++answers;
    });
    ASSERT_TRUE(RunUntil([&] {
        // Joining before each look at the count lets a worker that has already been launched
        // finish first.
        firebase::sim::JoinWorkers();
        return answers == 1;
    }));
    EXPECT_NE(workerAnswer, std::this_thread::get_id());

    admob::MobileAds::RaiseEventsOnMainThread(true);
    std::thread::id mainAnswer;
    admob::MobileAds::Initialize([&](const admob::InitializationStatus&) {
        mainAnswer = std::this_thread::get_id();
        ++answers;
    });
    // The counter goes on from the first start, so 2 means that the second one has answered.
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
    EXPECT_EQ(mainAnswer, std::this_thread::get_id());
    EXPECT_EQ(admob::sim::PendingInitAnswers(), 0);
}

TEST_F(AdmobSdkTest, AStartCalledFromAWorkerAnswersFromAWorker) {
    std::atomic<bool> answered{false};
    std::thread caller([&] { admob::MobileAds::Initialize([&](const auto&) { answered = true; }); });
    // No frame runs in this test, so the answer must arrive without the main loop's help.
    caller.join();
    firebase::sim::JoinWorkers();
    EXPECT_TRUE(answered);
}

TEST_F(AdmobSdkTest, LoadsAnswerByTheScriptInUnscaledTime) {
    // At a fill rate of 0.5 the second and fourth of the four loads fill. The expected list relies
    // on this fixed pattern; a random draw could not be compared like this.
    Script([](admob::sim::Settings& s) {
        s.of(admob::Format::Interstitial).loadSeconds = 1.0f;
        s.of(admob::Format::Interstitial).fillRate = 0.5f;
    });
    engine::time().scale = 0.0f;  // a paused game still gets its answers
    std::vector<bool> filled;
    for (int i = 0; i < 4; ++i) {
        admob::InterstitialAd::Load("u", {}, [&](auto ad, auto error) {
            filled.push_back(ad != nullptr);
            // An answer carries either an ad or an error, not both and not neither.
            EXPECT_EQ(ad == nullptr, error.has_value());
        });
    }
    // The two checks bracket the scripted second: nothing may arrive within 60 frames, and all
    // four answers must be in ten frames later.
    RunFrames(60);
    EXPECT_TRUE(filled.empty());
    RunFrames(10);
    EXPECT_EQ(filled, (std::vector<bool>{false, true, false, true}));
}

TEST_F(AdmobSdkTest, UnitsCanBeScriptedToFailOrNeverAnswerAndTestUnitsAlwaysFill) {
    Script([](admob::sim::Settings& s) {
        s.failingUnits = {"bad"};
        s.neverAnswerUnits = {"silent"};
        // Rewarded ads are scripted to fail outright, so a filled load below can only be due to
        // its test unit id.
        s.of(admob::Format::Rewarded).fillRate = 0.0f;
    });
    int answers = 0;
    std::optional<admob::AdError> badError;
    admob::InterstitialAd::Load("bad", {}, [&](auto, auto e) {
        badError = e;
        ++answers;
    });
    // Shares the counter with the failing unit, so a total of 1 after the frames shows that this
    // load stayed silent.
    admob::InterstitialAd::Load("silent", {}, [&](auto, auto) { ++answers; });
    bool testFilled = false;
    admob::RewardedAd::Load(std::string(admob::test_units::Of(admob::Format::Rewarded, false)), {},
                            [&](auto ad, auto) { testFilled = ad != nullptr; });
    RunFrames(60);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(badError);
    EXPECT_EQ(badError->code, admob::kErrorNoFill);
    EXPECT_TRUE(testFilled);
}

TEST_F(AdmobSdkTest, AShownAdReportsItsEventsInOrderAndShowsOnlyOnce) {
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
    ad->OnAdImpressionRecorded = [&] { events.push_back("impression"); };
    ad->OnAdPaid = [&](const admob::AdValue& v) {
        events.push_back("paid " + std::to_string(v.valueMicros));
    };
    ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    ad->OnAdFullScreenContentFailed = [&](const admob::AdError& e) {
        events.push_back("failed " + e.message);
    };
    ad->Show();
    // Show uses the ad up at once, before a frame has run.
    EXPECT_FALSE(ad->CanShowAd());
    RunFrame();
    EXPECT_EQ(admob::sim::Showing(), admob::Format::Interstitial);
    EXPECT_TRUE(admob::sim::CloseShowing());
    RunFrame();
    // The 1500 is the default paidMicros, which this test leaves alone. Comparing the whole list
    // checks the order and also that no event came twice.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500", "closed"}));
    ad->Show();
    RunFrame();
    // Finding the word at position 0 means that the text starts with it; the error's message may
    // vary.
    EXPECT_EQ(events.back().rfind("failed", 0), 0u);
    ad->Destroy();
    // A repeated Destroy has to be accepted.
    ad->Destroy();
}

TEST_F(AdmobSdkTest, ASecondAdCannotShowOverTheFirstAndDestroyingTheShownOneClosesIt) {
    auto first = LoadInterstitial("a");
    auto second = LoadInterstitial("b");
    int closed = 0;
    std::optional<admob::AdError> refused;
    first->OnAdFullScreenContentClosed = [&] { ++closed; };
    second->OnAdFullScreenContentFailed = [&](const admob::AdError& e) { refused = e; };
    first->Show();
    // Both shows come before the next frame, so the first ad must hold the screen from its Show
    // call for the second to be refused.
    second->Show();
    RunFrame();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, admob::kErrorAnotherAdShowing);
    // Destroying a showing ad still raises its closed event, so a game waiting for that event is
    // not left hanging.
    first->Destroy();
    RunFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(admob::sim::Showing());
}

TEST_F(AdmobSdkTest, ARewardedAdWatchedToItsEndEarnsItsRewardBeforeItCloses) {
    Script([](admob::sim::Settings& s) { s.showSeconds = 1.0f; });
    std::shared_ptr<admob::RewardedAd> ad;
    admob::RewardedAd::Load("r", {}, [&](auto loaded, auto) { ad = loaded; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    std::vector<std::string> events;
    ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    // The show time runs on unscaled time as well: with the game paused, the ad lasts through 60
    // frames and ends shortly after.
    engine::time().scale = 0.0f;
    ad->Show([&](const admob::Reward& r) { events.push_back("reward " + r.type); });
    RunFrames(60);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(RunUntil([] { return !admob::sim::Showing(); }, 10));
    // One more frame lets the events through after the ad has stopped showing.
    RunFrame();
    // The first entry is the prefix "reward " followed by the reward's type, which is itself
    // "reward".
    EXPECT_EQ(events, (std::vector<std::string>{"reward reward", "closed"}));
}

TEST_F(AdmobSdkTest, TheAdScreenIsLabelledAndATapOrItsRewardButtonClosesIt) {
    Script([](admob::sim::Settings& s) { s.drawScreen = true; });
    MakeMainCamera();
    engine::testing::Finger finger(world());
    struct Case {
        bool tapReward;
        bool rewarded;
    };
    // The first case taps away from the button and must close without a reward; the second taps
    // the button and must earn it as well as close.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        std::shared_ptr<admob::RewardedAd> ad;
        admob::RewardedAd::Load("r", {}, [&](auto loaded, auto) { ad = loaded; });
        ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
        bool earned = false;
        bool closed = false;
        ad->OnAdFullScreenContentClosed = [&] { closed = true; };
        ad->Show([&](const admob::Reward&) { earned = true; });
        RunFrame();
        ASSERT_EQ(engine::FindObjectsOfType<admob::detail::AdScreen>().size(), 1u);
        bool labelled = false;
        for (auto* t : engine::FindObjectsOfType<engine::ui::Text>()) {
            labelled = labelled || t->text() == "Advertisement";
        }
        EXPECT_TRUE(labelled);
        const engine::Vector2 centre{engine::screen().width() * 0.5f, engine::screen().height() * 0.5f};
        // The reward button sits below the middle of the screen (300 reference units down).
        const engine::Vector2 reward{centre.x, centre.y - 300.0f * engine::screen().height() / 1920.0f};
        // On a screen 1920 high the button is at 960 - 300 = 660, while the plain tap lands at
        // 1824, well clear of it.
        finger.Tap(c.tapReward ? reward : engine::Vector2{centre.x, engine::screen().height() * 0.95f});
        RunFrames(2);
        EXPECT_TRUE(closed);
        EXPECT_EQ(earned, c.rewarded);
        // The screen must be gone before the next case, which again expects to find exactly one.
        EXPECT_TRUE(engine::FindObjectsOfType<admob::detail::AdScreen>().empty());
    }
}

TEST_F(AdmobSdkTest, TheDataFoldersScriptFileIsReadOnTheFirstCall) {
    {
        // The inner scope closes the stream, so the text is on disk before the load reads it.
        std::ofstream out(dataPath() / admob::sim::kScriptFileName);
        out << R"({"interstitial": {"loadSeconds": 0.25, "fillRate": 0}, "paidMicros": 42})";
    }
    std::optional<admob::AdError> error;
    admob::InterstitialAd::Load("u", {}, [&](auto, auto e) { error = e; });
    RunFrames(20);
    // The file's fill rate of 0 turns the load into an error, which shows that the script was
    // applied.
    ASSERT_TRUE(error);
    EXPECT_EQ(admob::sim::Current().paidMicros, 42);
    EXPECT_FLOAT_EQ(admob::sim::Current().of(admob::Format::Interstitial).loadSeconds, 0.25f);
}

// A number out of its range is refused alone, with a warning naming its key; the rest of the file applies.
TEST_F(AdmobSdkTest, AScriptNumberOutOfRangeIsRefusedAloneWithItsKeyNamed) {
    struct Case {
        const char* text;
        const char* key;
    };
    // Each text pairs one bad number with a good currency; reading EUR back proves that the rest
    // of the file was applied.
    const Case cases[] = {
        {R"({"paidMicros": 1e308, "currency": "EUR"})", "paidMicros"},
        {R"({"paidMicros": -5, "currency": "EUR"})", "paidMicros"},
        {R"({"initSeconds": -1, "currency": "EUR"})", "initSeconds"},
        {R"({"interstitial": {"loadSeconds": -0.5}, "currency": "EUR"})", "interstitial.loadSeconds"},
        {R"({"banner": {"fillRate": 5}, "currency": "EUR"})", "banner.fillRate"},
        {R"({"rewarded": {"fillRate": -0.1}, "currency": "EUR"})", "rewarded.fillRate"},
        {R"({"showSeconds": 1e40, "currency": "EUR"})", "showSeconds"},
    };
    const auto file = dataPath() / "script.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Drops the previous case's values, and SetUp's too, so the checks below compare with the
        // plain defaults, such as 4 for showSeconds instead of 0.
        admob::sim::Reset();
        log.Clear();
        // The temporary stream closes at the end of this statement, before the file is loaded.
        std::ofstream(file) << c.text;
        // A refused number does not fail the load, unlike broken JSON or a value of the wrong
        // type.
        EXPECT_TRUE(admob::sim::LoadScript(file));
        const admob::sim::Settings s = admob::sim::Current();
        EXPECT_EQ(s.currency, "EUR");
        EXPECT_EQ(s.paidMicros, 1500);
        EXPECT_FLOAT_EQ(s.initSeconds, 0.1f);
        EXPECT_FLOAT_EQ(s.showSeconds, 4.0f);
        EXPECT_FLOAT_EQ(s.of(admob::Format::Interstitial).loadSeconds, 0.5f);
        EXPECT_FLOAT_EQ(s.of(admob::Format::Banner).fillRate, 1.0f);
        EXPECT_FLOAT_EQ(s.of(admob::Format::Rewarded).fillRate, 1.0f);
        // The warning must come exactly once, with a nested key written with a dot, as in "[admob]
        // banner.fillRate is out of range".
        EXPECT_EQ(log.Count(std::string("[admob] ") + c.key + " is out of range", engine::LogLevel::Warning),
                  1);
    }
    // In range, every one is taken.
    std::ofstream(file) << R"({"paidMicros": 2500, "initSeconds": 0, "showSeconds": -1,
                               "banner": {"fillRate": 0.5}, "interstitial": {"loadSeconds": 2}})";
    // The lower limits differ by key: initSeconds takes 0 but refused -1 above, while showSeconds
    // takes -1.
    EXPECT_TRUE(admob::sim::LoadScript(file));
    const admob::sim::Settings s = admob::sim::Current();
    EXPECT_EQ(s.paidMicros, 2500);
    EXPECT_FLOAT_EQ(s.initSeconds, 0.0f);
    EXPECT_FLOAT_EQ(s.showSeconds, -1.0f);
    EXPECT_FLOAT_EQ(s.of(admob::Format::Banner).fillRate, 0.5f);
    EXPECT_FLOAT_EQ(s.of(admob::Format::Interstitial).loadSeconds, 2.0f);
}

TEST_F(AdmobSdkTest, ABrokenScriptFileKeepsTheDefaults) {
    const auto file = dataPath() / "broken.json";
    std::ofstream(file) << "{ not json";
    EXPECT_FALSE(admob::sim::LoadScript(file));
    EXPECT_EQ(admob::sim::Current().paidMicros, 1500);
    // This is valid JSON, but text where a number belongs fails the load, and the default stays.
    std::ofstream(file) << R"({"paidMicros": "many"})";
    EXPECT_FALSE(admob::sim::LoadScript(file));
    EXPECT_EQ(admob::sim::Current().paidMicros, 1500);
}

}  // namespace

/*
 * Plays a world through engine::RunHeadless and compares the result it returns with what
 * behaviours in that world counted. The behaviours act from inside a frame: one quits through the
 * application, one raises a signal, one hands a job to the lockstep service. They live in the
 * fixture's world, so a test can still read their counters after the run has returned.
 */
#include "engine/host/HeadlessHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerLockstep.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

struct Quitter : engine::Behaviour {
    int updates = 0;
    int quits = 0;
    void OnUpdate() override {
        // The pre-increment makes the fifth update the one that quits. A run with 100 frames to
        // play then reports 5, so the quitting frame itself is counted.
        if (++updates == 5)
            engine::application().Quit();
    }
    void OnQuit() override { ++quits; }
};

class Headless : public engine::testing::TestWorld {};

TEST_F(Headless, RunsTheFramesAtTheFixedStepAndEndsEarlyWhenTheGameQuits) {
    engine::HostOptions o;
    o.frames = 3;
    o.dt = 0.25f;
    auto r = engine::RunHeadless(world(), o);
    EXPECT_EQ(r.framesRun, 3);
    // Three steps of 0.25 make 0.75 exactly, since quarters have no rounding error in binary, so
    // an exact comparison works.
    EXPECT_EQ(engine::time().time, 0.75f);

    Make("q").AddComponent<Quitter>();
    o.frames = 100;
    // A second run in the same world counts its own frames: 5, not 3 + 5.
    r = engine::RunHeadless(world(), o);
    EXPECT_TRUE(r.quitByGame);
    EXPECT_EQ(r.framesRun, 5);
}

TEST_F(Headless, QuitNotificationAndAMissingRendererAreReported) {
    auto& q = Make("q").AddComponent<Quitter>();
    engine::HostOptions o;
    o.frames = 1;
    o.screenshot = dataPath() / "shot.png";
    auto r = engine::RunHeadless(world(), o);
    EXPECT_FALSE(r.screenshotWritten);
    EXPECT_TRUE(log.Contains("screenshot"));
    // One frame brings updates to 1, short of the 5 at which Quitter quits, so this notification
    // comes from the end of the run itself.
    EXPECT_EQ(q.quits, 1);
    bool called = false;
    o.writeScreenshot = [&](engine::World&, const std::filesystem::path&) { return called = true; };
    EXPECT_TRUE(engine::RunHeadless(world(), o).screenshotWritten);
    EXPECT_TRUE(called);
}

// What a run sees of time and of workers depends on its frames only, never on the machine's speed.
struct RunClockProbe : engine::Behaviour {
    std::vector<engine::DateTime> seen;
    // Atomic so that the held job may set it from another thread while OnUpdate reads it.
    std::atomic<bool> answered{false};
    int answeredBy = -1;  // the first frame that saw the worker's answer
    void OnUpdate() override {
        seen.push_back(engine::clock().UtcNow());
        // The time was pushed just above, so a size of 1 means the first frame. answeredBy is a
        // zero-based index: an answer seen in the second update gives 2 - 1 = 1.
        if (seen.size() == 1)
            engine::World::current().FindService<engine::WorkerLockstep>()->Hold([this] { answered = true; });
        else if (answered && answeredBy < 0)
            answeredBy = static_cast<int>(seen.size()) - 1;
    }
};

TEST_F(Headless, DateTimesMoveWithTheFramesAndWorkersAnswerBetweenThem) {
    world().clock().UseSystem();
    auto& probe = Make("p").AddComponent<RunClockProbe>();
    engine::HostOptions o;
    o.frames = 4;
    o.dt = 0.25f;
    engine::RunHeadless(world(), o);
    EXPECT_TRUE(world().clock().frozen());
    ASSERT_EQ(probe.seen.size(), 4u);
    for (size_t i = 1; i < probe.seen.size(); ++i)
        EXPECT_EQ(probe.seen[i].ticks - probe.seen[i - 1].ticks, engine::DateTime::kTicksPerSecond / 4) << i;
    EXPECT_EQ(probe.answeredBy, 1);
}

// A desktop logout or Ctrl-C: the run ends after the frame as a quit, with the quit hooks and the save.
struct Signaller : engine::Behaviour {
    int signal = 0;
    int updates = 0;
    int quits = 0;
    void OnUpdate() override {
        if (++updates == 5) {
            engine::prefs().SetInt("StarAmount", 3);
            // raise returns only after the handler has run, so the frame still finishes. The
            // preference is set first to give the quit's save something to write.
            std::raise(signal);
        }
    }
    void OnQuit() override { ++quits; }
};

class QuitSignal : public Headless, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignal, EndsTheRunAsAQuit) {
    auto& s = Make("s").AddComponent<Signaller>();
    s.signal = GetParam();
    engine::HostOptions o;
    o.frames = 100;
    auto r = engine::RunHeadless(world(), o);
    EXPECT_EQ(r.quitBySignal, GetParam());
    EXPECT_FALSE(r.quitByGame);
    EXPECT_EQ(r.framesRun, 5);
    EXPECT_EQ(s.quits, 1);
    std::ifstream in(dataPath() / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("StarAmount"), std::string::npos) << "saved by the quit";

    // With a null new action sigaction only reads the current handler, so the check changes
    // nothing.
    struct sigaction now {};
    sigaction(GetParam(), nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the previous handler is back";
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Int"; });

}  // namespace
}  // namespace enginetest

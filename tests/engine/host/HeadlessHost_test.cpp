#include "engine/host/HeadlessHost.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

struct Quitter : engine::Behaviour {
    int updates = 0;
    int quits = 0;
    void OnUpdate() override {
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
    EXPECT_EQ(engine::time().time, 0.75f);

    Make("q").AddComponent<Quitter>();
    o.frames = 100;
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
    EXPECT_EQ(q.quits, 1);
    bool called = false;
    o.writeScreenshot = [&](engine::World&, const std::filesystem::path&) { return called = true; };
    EXPECT_TRUE(engine::RunHeadless(world(), o).screenshotWritten);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace enginetest

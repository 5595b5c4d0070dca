// Timings the house depends on: the blur fades in single precision, the music slot rotation over screen
// switches, and the switch waiting for a room-complete sequence.
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/C_DoneRoom.h"
#include "game/C_Preloader.h"
#include "game/C_SaundMananger.h"

namespace {

struct BlurCase {
    float dt;
    int framesIn;
    int framesOut;
};

class BlurTimingTest : public HouseTest, public ::testing::WithParamInterface<BlurCase> {};

// The alpha grows by dt x 0.7 in float and is not clamped: at 1/64 s it ends at 1.00625074 after 92 frames
// and fades out in 92; at 1/60 s it ends at 1.0033327 after 86 frames, so the fade-out needs 87.
TEST_P(BlurTimingTest, FadesInAndOutInTheFramesFloatStepsGive) {
    const BlurCase c = GetParam();
    PlayIntro();
    auto& host = Make("BlurHost").AddComponent<engine::Behaviour>();
    auto frames = [&](engine::Routine r) {
        engine::RoutineHandle h = host.StartRoutine(std::move(r));
        int n = 0;
        while (h.running() && n < 1000) {
            world().Step(c.dt);
            ++n;
        }
        return n;
    };
    engine::ui::Image& blur = *C_Preloader::mc_this->blur;
    // From a clear blur, with this frame's delta already the step under test (a first step runs at once).
    blur.SetAlpha(0.0f);
    world().Step(c.dt);
    EXPECT_EQ(frames(C_Preloader::IEActivPreloader()), c.framesIn);
    EXPECT_GT(blur.color().a, 1.0f);
    EXPECT_LT(blur.color().a, 1.0f + c.dt * C_Preloader::kFadeSpeed);
    EXPECT_TRUE(blur.sceneObject().activeSelf());
    EXPECT_EQ(frames(C_Preloader::IEDiactivPreloader()), c.framesOut);
    EXPECT_LE(blur.color().a, 0.0f);
    EXPECT_FALSE(blur.sceneObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Steps, BlurTimingTest,
                         ::testing::Values(BlurCase{1.0f / 64.0f, 92, 92}, BlurCase{1.0f / 60.0f, 86, 87}));

class MusicTest : public HouseTest {
protected:
    int slot() { return C_SaundMananger::mc_this->_idBgSaund; }
};

// The rotation advances on every switch, so a task's music follows how many switches came before it.
TEST_F(MusicTest, TaskScreensRotateThroughSlotsOneToThree) {
    PlayIntro();
    struct Step {
        E_Level enter;
        int taskSlot;
    };
    const std::vector<Step> steps = {
        {E_Level::dishes, 3}, {E_Level::fridge, 2}, {E_Level::stove, 1}, {E_Level::tv, 3}};
    for (const Step& s : steps) {
        EnterTask(s.enter);
        EXPECT_EQ(slot(), s.taskSlot) << Name(s.enter);
        TapReturnButton();
        WaitSwitch();
        EXPECT_EQ(slot(), 0) << "the house plays slot 0";
    }
}

// The kitchen's last win: the switch does not go on (no HUD mode, no fade-out) until the sequence it started
// has ended, and taps stay open for it meanwhile.
TEST_F(HouseTest, TheSwitchWaitsForTheWholeRoomSequence) {
    PlayIntro();
    StartKitchenSequence();
    log.Clear();  // the earlier wins' switches
    const std::string resumed = "C_DoneRoom.m_doneWorkRoom _this.e_level :hause";
    int waited = 0;
    while (!C_DoneRoom::m_doneWorkRoom && waited < 1000) {
        EXPECT_FALSE(log.Contains(resumed));
        EXPECT_TRUE(game().isDoneLoadLevel) << "taps are open while the switch waits";
        RunFrame();
        ++waited;
    }
    // Blur out (1.43 s), stars (4 s), scroll (2 s), blur in (1.43 s).
    EXPECT_GT(waited, 8 * 64);
    ASSERT_TRUE(C_DoneRoom::m_doneWorkRoom);
    const std::vector<std::string> lines = log.lines();
    auto at = [&lines](const std::string& part) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(at("doneeeeeee 2:1"), 0);
    EXPECT_TRUE(at(resumed) < 0 || at("doneeeeeee 2:1") < at(resumed));
    EXPECT_TRUE(C_Preloader::mc_this->blur->sceneObject().activeSelf())
        << "the sequence ends behind the blur";
    WaitSwitch();
    EXPECT_TRUE(log.Contains(resumed));
    EXPECT_FALSE(C_Preloader::mc_this->blur->sceneObject().activeSelf());
}

}  // namespace

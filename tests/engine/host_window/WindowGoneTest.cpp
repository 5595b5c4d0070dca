// However the window goes away the run ends as a quit: its close button, the desktop's quit, and its X
// window destroyed by another program (as `xdotool windowclose` does), which Xlib would otherwise answer
// by ending the process.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/host/HostOptions.h"
#include "engine/host/window/VirtualDisplay.h"
#include "engine/host/window/WindowHost.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/host_window/OutsideWindowKiller.h"

namespace engine {
namespace {

constexpr const char* kTitle = "gone";

// At its given frame the window is made to go away; it records the quit hook.
class Leaver : public Behaviour {
public:
    void OnUpdate() override {
        if (++frames == atFrame)
            leave();
    }
    void OnQuit() override {
        quits++;
        prefs().SetInt("left", frames);
    }
    int atFrame = 5;
    int frames = 0;
    int quits = 0;
    void (*leave)() = nullptr;
};

struct GoneCase {
    const char* name;
    void (*leave)();
};

class WindowGoneTest : public testing::TestWorld, public ::testing::WithParamInterface<GoneCase> {
protected:
    void SetUp() override {
        std::string why;
        display = VirtualDisplay::Start(1280, 1024, &why);
        if (!display)
            GTEST_SKIP() << "no X server can be started here (" << why << ")";
    }
    void TearDown() override { display.reset(); }
    std::unique_ptr<VirtualDisplay> display;
};

void Push(Uint32 type, Uint8 windowEvent) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

TEST_P(WindowGoneTest, TheRunEndsAsAQuitWithItsSave) {
    Leaver& leaver = Make("leaver").AddComponent<Leaver>();
    leaver.leave = GetParam().leave;
    HostOptions options;
    options.frames = 600;  // a bound: the window must have gone long before
    const WindowResult r = RunWindow(world(), options, {.title = kTitle, .width = 135, .height = 240});
    ASSERT_TRUE(r.opened) << r.error;
    EXPECT_TRUE(r.closedByUser);
    EXPECT_LT(r.framesRun, 20);
    EXPECT_EQ(leaver.quits, 1) << "the quit hooks ran";
    // The quit saved the preference store: a fresh store over the same folder reads it back.
    Prefs reread(dataPath() / "prefs.json");
    EXPECT_EQ(reread.GetInt("left"), leaver.atFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowGoneTest,
    ::testing::Values(GoneCase{"CloseButton", [] { Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE); }},
                      GoneCase{"DesktopQuit", [] { Push(SDL_QUIT, 0); }},
                      GoneCase{"DestroyedFromOutside",
                               [] { ASSERT_TRUE(testing::DestroyWindowFromOutside(kTitle)); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

// Opens the real SDL2 window on a private Xvfb display and plays it through synthetic input.
#include "engine/host/window/WindowHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/host/window/VirtualDisplay.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/Png.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

constexpr int kWidth = 270, kHeight = 480;  // a quarter of the reference screen
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Turns its sprite blue when pressed, green when released.
class Switch : public Behaviour {
public:
    void OnPointerDown() override { GetComponent<SpriteRenderer>()->SetColor(Color::blue()); }
    // A release is only counted and the colour stays as the press left it, which is why the click
    // test still finds blue after the button went up.
    void OnPointerUp() override { ++releases; }
    int releases = 0;
};

// Each test starts with a red 4 by 4 button in the middle of the view and a dark grey background.
// The centre pixel therefore tells whether a press arrived, and sw->releases tells whether it
// ended.
class WindowHostTest : public testing::TestWorld {
protected:
    void SetUp() override {
        std::string why;
        // The display has to run before the host opens its window on it. A skip leaves host null,
        // which TearDown copes with.
        display = VirtualDisplay::Start(1280, 1024, &why);
        if (!display)
            GTEST_SKIP() << "no X server can be started here (" << why << "); the window test needs Xvfb";
        host = WindowHost::Open(world(), {.title = "test", .width = kWidth, .height = kHeight}, &why);
        ASSERT_NE(host, nullptr) << why;

        SceneObject& cam = Make("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().backgroundColor = {0.2f, 0.2f, 0.2f, 1};
        SceneObject& button = Make("button");
        auto sprite = std::make_shared<Sprite>();
        sprite->size = {4, 4};
        auto& r = button.AddComponent<SpriteRenderer>();
        r.SetSprite(sprite);
        r.SetColor(Color::red());
        // Same width and height as the sprite, so the painted area and the clickable area agree.
        button.AddComponent<BoxCollider>().size = {4, 4, 1};
        sw = &button.AddComponent<Switch>();
    }
    void TearDown() override {
        // The window goes before the X server it is shown on.
        host.reset();
        display.reset();
    }
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on to its next line.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(host->RunFrame(1.0f / 60.0f));
    }
    void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that belongs to the type is filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x, e.button.y = y;
        }
        // Motion and button events both keep windowID straight after type and timestamp, so
        // writing it through e.button serves either kind.
        e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
        SDL_PushEvent(&e);
    }
    // SDL gives touch positions as fractions of the window, so 0.5, 0.5 is its centre whatever its
    // size in pixels.
    void PushFinger(Uint32 type, float x, float y, SDL_FingerID finger = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x, e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    // Declared before host, so it is also destroyed after it should the members be released by the
    // destructor.
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<WindowHost> host;
    Switch* sw = nullptr;
};

TEST_F(WindowHostTest, RastersAtTheWindowSizeAndAClickReachesTheCollider) {
    Frames(3);
    EXPECT_TRUE(world().application().handToDesktop);
    EXPECT_EQ(world().screen().width(), kWidth);
    ASSERT_EQ(host->lastFrame().Width(), kWidth);
    ASSERT_EQ(host->lastFrame().Height(), kHeight);
    EXPECT_EQ(host->lastFrame().At(kWidth / 2, kHeight / 2), kRed);
    // The background's 0.2 becomes 0.2 * 255 = 51 in each colour channel. The pixel lies near the
    // corner, clear of the button.
    EXPECT_EQ(host->lastFrame().At(2, 2), (Pixel{51, 51, 51, 255}));

    Push(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2);
    Frames(2);
    Push(SDL_MOUSEBUTTONUP, kWidth / 2, kHeight / 2);
    Frames(2);
    EXPECT_EQ(host->lastFrame().At(kWidth / 2, kHeight / 2), kBlue);
    EXPECT_EQ(sw->releases, 1);

    // The screenshot is the reference screen, written as PNG.
    auto file = dataPath() / "window.png";
    ASSERT_TRUE(WriteScreenshot(world(), file));
    auto shot = ReadPng(file);
    ASSERT_TRUE(shot.has_value());
    // 1080 is four times the window's 270, so the window's centre (135, 240) is found at (540,
    // 960) here.
    EXPECT_EQ(shot->Width(), 1080);
    EXPECT_EQ(shot->At(540, 960), kBlue);
}

TEST_F(WindowHostTest, AClickBesideTheButtonChangesNothing) {
    Push(SDL_MOUSEBUTTONDOWN, 5, 5);
    Push(SDL_MOUSEBUTTONUP, 5, 5);
    Frames(3);
    EXPECT_EQ(host->lastFrame().At(kWidth / 2, kHeight / 2), kRed);
}

TEST_F(WindowHostTest, TouchIsThePointerAndIsNotAlsoAMouse) {
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 0.1f, 0.1f, 2);  // a second finger is ignored
    Frames(2);
    EXPECT_EQ(host->lastFrame().At(kWidth / 2, kHeight / 2), kBlue);
    PushFinger(SDL_FINGERUP, 0.5f, 0.5f);
    Frames(2);
    // The second finger is never lifted; the first one going up is enough to end the press.
    EXPECT_EQ(sw->releases, 1);
}

// Records the application's pauses and resumes as the game's behaviours hear them.
class PauseProbe : public Behaviour {
public:
    void OnPause(bool paused) override { heard.push_back(paused); }
    std::vector<bool> heard;
};

TEST_F(WindowHostTest, GoingToTheBackgroundAndBackIsOnePauseAndOneResume) {
    auto& probe = Make("probe").AddComponent<PauseProbe>();
    Frames(2);
    auto window = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    };
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_TRUE(probe.heard.empty()) << "a focus change alone is no pause";
    // Two events for one departure: together they must add a single true to the list checked at
    // the end.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_HIDDEN);
    Frames(1);
    EXPECT_TRUE(world().paused());
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_FALSE(world().paused());
    // Away and back between two frames still reaches the game as both.
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_SHOWN);
    Frames(1);
    // The first pair comes from the separate frames, the second from hiding and showing within one
    // frame. Comparing only the state at the end of each frame would miss that second pair.
    EXPECT_EQ(probe.heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WindowHostTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A false return is how the host tells its caller to stop. Frames() can't be used here because
    // it asserts true.
    EXPECT_FALSE(host->RunFrame(1.0f / 60.0f));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The audio driver chosen by SDL_AUDIODRIVER for one test, restored afterwards.
class AudioDriverTest : public testing::TestWorld, public ::testing::WithParamInterface<const char*> {
protected:
    // The variable must be set before the host opens, since SDL looks it up when it starts audio.
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned.
    void SetUp() override {
        if (const char* d = std::getenv("SDL_AUDIODRIVER"))
            saved_ = d;
        ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
        std::string why;
        display = VirtualDisplay::Start(1280, 1024, &why);
        if (!display)
            GTEST_SKIP() << "no X server can be started here (" << why << ")";
        host = WindowHost::Open(world(), {.title = "audio", .width = kWidth, .height = kHeight}, &why);
        ASSERT_NE(host, nullptr) << why;
        auto& source = Make("music").AddComponent<AudioSource>();
        // Makes length * rate samples of a constant 0.5: a rate of 1000 over 1.0 s gives 1000 of
        // them. Rounding keeps a product just under a whole number from losing a sample.
        source.SetClip(std::make_shared<AudioClip>("tone", 1.0f, [](int rate, float length) {
            return ClipSamples(static_cast<std::size_t>(std::lround(length * rate)), 0.5f);
        }));
        source.SetLoop(true);
        source.Play();
    }
    void TearDown() override {
        host.reset();
        display.reset();
        // The environment belongs to the whole process, so later tests would inherit the driver.
        // GoogleTest calls TearDown after a skipped SetUp too, so the value is put back on that
        // path as well.
        if (saved_.empty())
            ::unsetenv("SDL_AUDIODRIVER");
        else
            ::setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<WindowHost> host;

private:
    std::string saved_;
};

// Two empty fixtures let each group of tests be instantiated with its own driver names.
class WithoutAudioDevice : public AudioDriverTest {};
class WithAudioDevice : public AudioDriverTest {};

TEST_P(WithoutAudioDevice, TheGameRunsOnSilentlyAndSaysSoOnce) {
    EXPECT_EQ(host->audio(), nullptr);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(host->RunFrame(1.0f / 60.0f));
    // Thirty frames and one warning: the missing device is not reported again every frame.
    EXPECT_EQ(log.Count("no audio device", LogLevel::Warning), 1);
    EXPECT_FALSE(world().Service<AudioSystem>().lastMix().empty());  // mixed into memory instead
}

TEST_P(WithAudioDevice, TheDevicePullsTheMix) {
    ASSERT_NE(host->audio(), nullptr);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(host->RunFrame(1.0f / 60.0f));
    // Empty because the device takes the sound through its callback, so no mix into memory is left
    // behind as in the test without a device.
    EXPECT_TRUE(world().Service<AudioSystem>().lastMix().empty());
    EXPECT_FALSE(log.Contains("no audio device"));
}

// A name SDL has no driver for makes the opening fail even on a machine with a sound card.
INSTANTIATE_TEST_SUITE_P(Driver, WithoutAudioDevice, ::testing::Values("no-such-driver"));
// SDL's dummy driver pulls the callback on its own thread like a sound card.
INSTANTIATE_TEST_SUITE_P(Driver, WithAudioDevice, ::testing::Values("dummy"));

TEST(WindowWithoutDisplay, RefusesToOpenAndSaysWhy) {
    if (std::getenv("SDL_VIDEODRIVER") != nullptr)
        GTEST_SKIP() << "SDL_VIDEODRIVER chooses the driver here";
    const char* display = std::getenv("DISPLAY");
    // Copied before the variables are removed, as the pointers from getenv may not outlive the
    // change.
    const std::string saved = display ? display : "";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    std::string why;
    auto window = SdlWindow::Open({}, &why);
    // Tests the pointer, not the copy: a variable that was set but empty comes back empty, and one
    // that was unset stays unset. Both are restored before the expectations.
    if (display)
        ::setenv("DISPLAY", saved.c_str(), 1);
    if (wayland)
        ::setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(why.find("DISPLAY"), std::string::npos);
}

}  // namespace
}  // namespace engine

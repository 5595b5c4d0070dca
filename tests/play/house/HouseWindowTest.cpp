// The game in the SDL window host (on SDL's off-screen driver): the window going to the background and
// coming back is the phone's app pause and resume, and the game hears both through the host.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Base/FileData.h"
#include "HouseFixture.h"
#include "admob/Sim.h"
#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/startup/AdsSplash.h"
#include "appsflyer/AppsFlyer.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/host/window/WindowHost.h"
#include "engine/ui/Text.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"
#include "scenes/select/SelectScene.h"

namespace {

using Base::Ads::AdsSplash;
constexpr float kFrame = 1.0f / 64.0f;

class HouseWindowTest : public HouseTest {
protected:
    void SetUp() override {
        // Without a display SDL's off-screen driver stands in for the desktop.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ResetStandIns();
        std::string why;
        host = engine::WindowHost::Open(
            world(), {.title = "house", .width = 135, .height = 240, .hidden = true}, &why);
        if (!host)
            GTEST_SKIP() << "no window can be opened here: " << why;
        RegisterGame();
        // A returning player: no age gate and no open interstitial on the way to the selection.
        engine::prefs().SetInt(AdsSplash::kShowBannerKey, 1);
        engine::prefs().SetInt(AdsSplash::kShowInterstitialKey, 1);
        world().scenes().LoadScene(0);
    }
    void TearDown() override { host.reset(); }

    void Push(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    // Frames through the host until `done` holds, at most `seconds` of game time.
    bool HostFramesUntil(float seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done())
                return true;
            if (!host->RunFrame(kFrame))
                return false;
        }
        return done();
    }
    // Indices of the log lines that contain `part`, in order.
    std::vector<std::size_t> LinesWith(const std::string& part) {
        std::vector<std::size_t> at;
        const auto lines = log.lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos)
                at.push_back(i);
        return at;
    }
    std::size_t AppOpenShows() { return firebase::sim::Journal::Find("admob.appOpen.Show").size(); }

    std::unique_ptr<engine::WindowHost> host;
};

TEST_F(HouseWindowTest, MinimiseAndRestoreArePauseAndResumeOnceEachWithTheSaveAndTheAppOpenAd) {
    ASSERT_TRUE(HostFramesUntil(40, [] {
        return engine::scenes().GetActiveScene().name() == scenes::kSelectSceneName &&
               Base::Ads::AdsManager::IsInit;
    }));
    Base::Ads::AdsManager::IsDebug(true);
    // Past the app-open pacing (5 s after the start) before the player leaves.
    HostFramesUntil(6, [] { return false; });
    Base::DataManager::UserData->totalComplete = 7;  // in memory only until a save

    // Losing the focus alone is no pause.
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(host->RunFrame(kFrame));
    EXPECT_FALSE(world().paused());

    // A window manager sends both of each pair.
    Push(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT_HIDDEN);
    ASSERT_TRUE(host->RunFrame(kFrame));
    EXPECT_TRUE(world().paused());
    EXPECT_TRUE(engine::AudioPaused() == false) << "the game's own audio pause is left to the game";
    const auto saved = Base::FileData::Load<Base::GameData>(Base::DataManagerBase::SaveFileName());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userData->totalComplete, 7) << "the pause saved the profile";
    EXPECT_EQ(AppOpenShows(), 0u);
    HostFramesUntil(1, [] { return false; });

    Push(SDL_WINDOWEVENT_SHOWN);
    Push(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(host->RunFrame(kFrame));
    EXPECT_FALSE(world().paused());
    ASSERT_TRUE(HostFramesUntil(2, [] {
        auto& toast = Base::Ads::AdsToast::instance;
        return toast && toast->message && toast->message->text() == "Loading... please wait!" &&
               toast->content->activeInHierarchy();
    })) << "the loading toast shows on the way back";
    ASSERT_TRUE(HostFramesUntil(12, [this] { return AppOpenShows() > 0; }));
    HostFramesUntil(12, [] { return false; });
    EXPECT_EQ(AppOpenShows(), 1u);

    const auto paused = LinesWith("OnApplicationPause True");
    const auto resumed = LinesWith("OnApplicationPause False");
    ASSERT_EQ(paused.size(), 1u);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_LT(paused[0], resumed[0]) << "the mediator hears the pause before the resume";
}

}  // namespace

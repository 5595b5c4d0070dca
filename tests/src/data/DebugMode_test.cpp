// The persisted debug switch and its tap counting, including a restart with the switch on.
#include <gtest/gtest.h>

#include "data/DebugMode.h"
#include "data/DebugModeListenner.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace Base {
namespace {

class DebugModeTest : public engine::testing::TestWorld {
protected:
    void TearDown() override { DebugMode::OnChanged.Clear(); }
    std::vector<bool> changes;
    void Listen() {
        DebugMode::OnChanged += [this](bool v) { changes.push_back(v); };
    }
};

TEST_F(DebugModeTest, TenthTapTurnsItOnEleventhOffTwentyFirstOnAgain) {
    Make("debug").AddComponent<DebugMode>();
    Listen();
    for (int tap = 1; tap <= 9; ++tap) {
        DebugMode::Count(DebugMode::Count() + 1);
    }
    EXPECT_TRUE(changes.empty());
    DebugMode::Count(DebugMode::Count() + 1);
    EXPECT_TRUE(DebugMode::IsOn());
    EXPECT_EQ(engine::prefs().GetInt("DebugModeIsOn"), 1);
    DebugMode::Count(DebugMode::Count() + 1);
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_EQ(engine::prefs().GetInt("DebugModeIsOn"), 0);
    EXPECT_EQ(DebugMode::Count(), 0);
    for (int tap = 1; tap <= 10; ++tap) {
        DebugMode::Count(DebugMode::Count() + 1);
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(DebugModeTest, SettingTheCurrentValueChangesNothing) {
    Listen();
    DebugMode::IsOn(false);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(engine::prefs().HasKey("DebugModeIsOn"));
}

TEST_F(DebugModeTest, StoredSwitchReadsOnWithoutASwitchObject) {
    DebugMode::IsOn(true);
    RestartWorld();
    EXPECT_TRUE(DebugMode::IsOn());
}

// A run that has not read the switch yet and whose first use is switching it off: the stored
// value, not this run's unread flag, decides whether anything changes.
TEST_F(DebugModeTest, SwitchingOffWorksOnTheFirstUseAfterARestart) {
    EXPECT_FALSE(DebugMode::IsOn());             // this run's flag: off
    engine::prefs().SetInt("DebugModeIsOn", 1);  // as a previous run left the store
    Listen();
    DebugMode::IsOn(false);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(engine::prefs().GetInt("DebugModeIsOn", 7), 0);
    EXPECT_FALSE(DebugMode::IsOn());
}

TEST_F(DebugModeTest, TapsAreIgnoredWithoutASwitchObject) {
    DebugMode::Count(10);
    EXPECT_EQ(DebugMode::Count(), 0);
    EXPECT_FALSE(DebugMode::IsOn());
}

TEST_F(DebugModeTest, TheSwitchAnnouncesThePersistedValueWhenItStartsAndListenersFollow) {
    engine::prefs().SetInt("DebugModeIsOn", 1);
    auto& listener = Make("listener").AddComponent<DebugModeListenner>();
    int on = 0, off = 0;
    listener.debugIsOn += [&] { ++on; };
    listener.debugIsOff += [&] { ++off; };
    Make("debug").AddComponent<DebugMode>();
    Make("second").AddComponent<DebugMode>();
    RunFrame();
    EXPECT_EQ(on, 1);
    DebugMode::IsOn(false);
    EXPECT_EQ(off, 1);
}

}  // namespace
}  // namespace Base

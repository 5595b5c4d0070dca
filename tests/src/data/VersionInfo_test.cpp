// The version label: shows the version and build number, and its taps drive the debug switch.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/DebugMode.h"
#include "data/VersionInfo.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

namespace Base {
namespace {

class VersionInfoTest : public engine::testing::TestWorld {
protected:
    void SetUp() override {
        auto& canvas = Make("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& label = Make("Version");
        label.transform().SetParent(&canvas.transform());
        text = &label.AddComponent<engine::ui::Text>();
        button = &label.AddComponent<engine::ui::Button>();
        // Added last, so the text and button it works with are already on the same object.
        label.AddComponent<VersionInfo>();
    }
    // The event is static, so handlers left on it would still be called in later tests.
    void TearDown() override { DebugMode::OnChanged.Clear(); }
    engine::ui::Text* text = nullptr;
    engine::ui::Button* button = nullptr;
};

TEST_F(VersionInfoTest, ShowsTheVersionWithBuildNumberZeroWithoutAHub) {
    // Set before the first frame, when the label text is filled in. No DataManager exists, so the
    // build number falls back to 0.
    engine::application().version = "2.3";
    RunFrame();
    EXPECT_EQ(text->text(), "VERSION 2.3 [0]");
}

TEST_F(VersionInfoTest, ShowsTheHubsBuildNumberOnceTheDataHasLoaded) {
    // The label starts before any hub exists, so the build number can only appear if the label
    // updates again after the load.
    RunFrame();
    auto& hub = Make("Hub").AddComponent<DataManager>();
    hub.bundleVersion = 42;
    hub.StartRoutine(hub.Load());
    RunFrames(2);
    EXPECT_EQ(text->text(), "VERSION " + engine::application().version + " [42]");
}

TEST_F(VersionInfoTest, TenTapsTurnDebugModeOnAndTheEleventhOff) {
    Make("Debug").AddComponent<DebugMode>();
    RunFrame();
    // The taps come without frames between them, so the count does not depend on time passing.
    for (int tap = 0; tap < 10; ++tap) {
        button->onClick.Invoke();
    }
    EXPECT_TRUE(DebugMode::IsOn());
    EXPECT_TRUE(log.Contains("VersionInfo 10 click"));
    // This tap switches the mode off and also puts the counter back to 0.
    button->onClick.Invoke();
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_EQ(DebugMode::Count(), 0);
}

TEST_F(VersionInfoTest, TapsCountNothingWithoutTheSwitchObject) {
    RunFrame();
    // Without a DebugMode component the tap is still logged, but with a count of 0.
    button->onClick.Invoke();
    EXPECT_EQ(DebugMode::Count(), 0);
    EXPECT_TRUE(log.Contains("VersionInfo 0 click"));
}

}  // namespace
}  // namespace Base

/*
 * Exercises the screenshot component in a test world that has a main camera. One test saves a
 * picture to the persistent data folder and reads the PNG back, another takes an image in memory
 * to check the scaling, and the last captures a list of objects over several frames. Expected
 * pixel sizes are the screen size times UpScale, so the tests set both or rely on the world's
 * default screen.
 */
#include "Base/CameraTakeScreenShot.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/raster/Png.h"
#include "engine/testing/TestWorld.h"

namespace {

using Base::CameraTakeScreenShot;

class CameraTakeScreenShotTest : public engine::testing::TestWorld {
protected:
    CameraTakeScreenShotTest() { MakeMainCamera({0, 0, -10}, 5.0f); }
};

TEST_F(CameraTakeScreenShotTest, WritesAPngNamedAfterTheLocalTime) {
    auto& tool = Make("Shots").AddComponent<CameraTakeScreenShot>();
    tool.UpScale = 1;
    const auto path = tool.SaveScreenshotToPersistentData();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.parent_path(), engine::application().persistentDataPath());
    // Only the shape is checked: a four-digit year and five two-digit fields, as in
    // SS-2026.03.04.10.00.05.png.
    EXPECT_TRUE(std::regex_match(path.filename().string(),
                                 std::regex(R"(SS-\d{4}\.\d{2}\.\d{2}\.\d{2}\.\d{2}\.\d{2}\.png)")));
    const auto image = engine::ReadPng(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), 1080);
    EXPECT_EQ(image->Height(), 1920);
}

TEST_F(CameraTakeScreenShotTest, UpScaleMultipliesTheSize) {
    engine::screen().SetSize(108, 192);
    auto& tool = Make("Shots").AddComponent<CameraTakeScreenShot>();
    tool.UpScale = 2;
    const auto image = tool.Screenshot();
    // 108 x 2 = 216 and 192 x 2 = 384.
    EXPECT_EQ(image.Width(), 216);
    EXPECT_EQ(image.Height(), 384);
    EXPECT_EQ(CameraTakeScreenShot::FileNameOr("x.png"), "x.png");
}

TEST_F(CameraTakeScreenShotTest, CapturesEachListedObjectAlone) {
    engine::screen().SetSize(54, 96);
    // The desktop path is moved into the test's data folder so the pictures do not land on the
    // real desktop.
    engine::application().desktopPath = dataPath() / "Desktop";
    auto& tool = Make("Shots").AddComponent<CameraTakeScreenShot>();
    tool.UpScale = 1;
    engine::SceneObject& a = Make("A");
    engine::SceneObject& b = Make("B");
    tool.objects = {engine::Ref<engine::SceneObject>(&a), engine::Ref<engine::SceneObject>(&b)};
    tool.SaveAllScreenshot();
    // The capture is spread over frames, and six are enough for two objects.
    RunFrames(6);
    EXPECT_TRUE(std::filesystem::exists(dataPath() / "Desktop" / "A.png"));
    EXPECT_TRUE(std::filesystem::exists(dataPath() / "Desktop" / "B.png"));
    // A was switched off so that it does not appear in B's picture; B, the last one, stays on.
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

}  // namespace

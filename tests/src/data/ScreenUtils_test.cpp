/*
 * Checks how the screen component measures the screen in the first frame after it is added,
 * publishes the result and then stays quiet while nothing changes. Results arrive in three ways:
 * static fields for orientation and rectangle, events carrying the scale step or size, and log
 * lines. The statics outlive a test, so they are read only after the test has run its own frame.
 */
#include "data/ScreenUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

namespace {

using Base::ScreenUtils;

class ScreenUtilsTest : public engine::testing::TestWorld {
protected:
    // Call this after giving root its rectangle, since the component looks the rectangle up as it
    // is added. The listeners are attached before a frame runs, so they catch the first
    // measurement.
    ScreenUtils& Measure() {
        root.AddComponent<engine::ui::Canvas>();
        auto& utils = root.AddComponent<ScreenUtils>();
        utils.is169.Add([this](float s) { steps.push_back(s); });
        utils.onSizeChanged.Add([this](engine::Vector2 v) { sizes.push_back(v); });
        return utils;
    }
    engine::SceneObject& root = Make("UI");
    std::vector<float> steps;
    std::vector<engine::Vector2> sizes;
};

TEST(ScreenUtilsFreshTest, DefaultRatioReportsOne) {
    engine::testing::ScopedWorld w;
    auto& utils = engine::CreateObject("U").AddComponent<ScreenUtils>();
    EXPECT_EQ(utils.screenRatio, 1.78f);
    EXPECT_EQ(utils.scaleRatio(), 1.0f);
}

TEST_F(ScreenUtilsTest, MeasuresThePortraitScreenOnce) {
    root.UseTransform<engine::ui::RectTransform>();
    ScreenUtils& utils = Measure();
    RunFrame();
    EXPECT_EQ(ScreenUtils::currentOrientation, ScreenUtils::ScreenOrientation::Portrait);
    EXPECT_EQ(ScreenUtils::uiScreenRect.size, engine::Vector2(1080, 1920));
    // 1920 and 1080 share the factor 120, giving 16 and 9. The larger number comes first even in
    // portrait.
    EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, engine::Vector2(16, 9));
    EXPECT_FLOAT_EQ(utils.screenRatio, 1920.0f / 1080.0f);
    EXPECT_EQ(steps, std::vector<float>{1.0f});
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_TRUE(log.Contains("Screen Portrait scaleRatio 1"));
    EXPECT_TRUE(log.Contains("Getting device inches: "));
    EXPECT_FALSE(log.Contains("Tablets: "));
    RunFrames(3);
    EXPECT_EQ(sizes.size(), 1u);  // unchanged rectangles are not measured again
}

TEST_F(ScreenUtilsTest, LandscapeAndTabletScreens) {
    // Set before the frame that measures. 2048 / 1536 is 1.333, which raises the 4:3 event with
    // step 1.12, and the common factor 512 gives the ratio 4 to 3.
    engine::screen().SetSize(2048, 1536);
    engine::screen().dpi = 200.0f;
    root.UseTransform<engine::ui::RectTransform>();
    ScreenUtils& utils = Measure();
    std::vector<float> wide;
    utils.is43.Add([&wide](float s) { wide.push_back(s); });
    RunFrame();
    EXPECT_EQ(ScreenUtils::currentOrientation, ScreenUtils::ScreenOrientation::Landscape);
    EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, engine::Vector2(4, 3));
    EXPECT_EQ(wide, std::vector<float>{1.12f});
    EXPECT_TRUE(log.Contains("Tablets: "));
}

TEST_F(ScreenUtilsTest, FindsTheRectangleOnAChildWhenItHasNone) {
    engine::SceneObject& holder = Make("Holder");
    engine::SceneObject& child = holder.CreateChild("Rect");
    auto& rect = child.UseTransform<engine::ui::RectTransform>();
    auto& utils = holder.AddComponent<ScreenUtils>();
    // No frame has run yet, so the child's rectangle must be found while the component is being
    // added.
    EXPECT_EQ(utils.uiRectTransform.get(), &rect);
}

}  // namespace

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/testing/Finger.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

class PointerTest : public UiFixture {};

TEST_F(PointerTest, RealTapClicksTheButtonAndTheInputKnowsItIsOverUI) {
    Button& b = Panel("Button", {0, 0}, {300, 200}).AddComponent<Button>();
    int clicks = 0;
    b.onClick.AddListener([&clicks] { ++clicks; });
    bool overAtPress = false;
    b.onPress.AddListener([&overAtPress] { overAtPress = input().IsPointerOverUI(); });
    engine::testing::Finger finger(world());
    finger.Tap(Screen({10, 10}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(overAtPress);
    finger.Tap(Screen({400, 400}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input().IsPointerOverUI());
    finger.Press(Screen({0, 0}));
    finger.MoveTo(Screen({500, 0}));
    finger.Release();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui

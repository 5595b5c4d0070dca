/*
 * Drives simulated finger touches through the input path and checks who receives them: UI buttons,
 * colliders in the world, or both. The over-UI query is sampled inside the press handlers, since
 * that is when game code would ask it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Finger.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

class PointerTest : public UiFixture {};

// Stores the answer at each press, so a later press overwrites overUI while downs keeps counting.
struct Tapped : Behaviour {
    int downs = 0;
    bool overUI = false;
    void OnPointerDown() override {
        ++downs;
        overUI = input().IsPointerOverUI();
    }
};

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
    // The press lands on the button, which reaches 150 to either side, and the release comes at x
    // = 500, outside it. A click needs both on the button.
    finger.Press(Screen({0, 0}));
    finger.MoveTo(Screen({500, 0}));
    finger.Release();
    EXPECT_EQ(clicks, 1);
}

// UI does not swallow the press: button and collider both react to one tap, and the collider's
// handler must ask about UI if it wants to ignore covered taps.
TEST_F(PointerTest, ColliderUnderAButtonStillGetsItsPressAndCanAskAboutUI) {
    MakeMainCamera();
    SceneObject& prop = Make("Prop");
    prop.AddComponent<BoxCollider>();
    Tapped& tapped = prop.AddComponent<Tapped>();
    Button& b = Panel("Button", {0, 0}, {300, 200}).AddComponent<Button>();
    int clicks = 0;
    b.onClick.AddListener([&clicks] { ++clicks; });
    engine::testing::Finger finger(world());
    finger.TapAt({0, 0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tapped.downs, 1);
    EXPECT_TRUE(tapped.overUI);
    // With the button inactive the same tap reaches the prop alone, and the query turns false.
    b.sceneObject().SetActive(false);
    finger.TapAt({0, 0, 0});
    EXPECT_EQ(tapped.downs, 2);
    EXPECT_FALSE(tapped.overUI);
}

}  // namespace
}  // namespace engine::ui

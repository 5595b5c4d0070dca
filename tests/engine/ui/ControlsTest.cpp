/*
 * Checks buttons, toggles, sliders and canvas groups by sending simulated pointer input through
 * the event system. The fixture supplies a canvas and helpers to make panels and to press, drag,
 * release and click at canvas positions measured from the centre. Tests compare what listeners
 * heard with the control's own state, and tell input from the pointer apart from changes made in
 * code.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

class ControlsTest : public UiFixture {
protected:
    // The buttons made here share one click counter, so a test with several cannot tell which was
    // clicked. The panel is centred on the given point and reaches 100 units to either side.
    Button& MakeButton(SceneObject& parent, Vector2 at) {
        Button& b = Panel(parent, "Button", at, {200, 100}).AddComponent<Button>();
        b.onClick.AddListener([this] { ++clicks_; });
        return b;
    }
    int clicks_ = 0;
};

TEST_F(ControlsTest, ButtonClickNeedsPressAndReleaseOnIt) {
    Button& b = MakeButton(canvasObject_, {0, 0});
    int presses = 0;
    int releases = 0;
    b.onPress.AddListener([&presses] { ++presses; });
    b.onRelease.AddListener([&releases] { ++releases; });
    Click({10, 10});
    EXPECT_EQ(clicks_, 1);
    Press({10, 10});
    EXPECT_EQ(b.targetGraphic()->tint(), b.pressedColor);
    EXPECT_EQ(events().pressedSelectable(), &b);
    EXPECT_TRUE(b.pressed());
    // Sliding off still ends the press and raises onRelease, but it is not a click.
    Release({500, 500});  // slid off before letting go
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(b.pressed());
    Press({500, 500});
    Release({0, 0});  // pressed elsewhere
    EXPECT_EQ(clicks_, 1);
    // The full click and the press that slid off count here; the press that began at (500, 500)
    // does not reach the button, nor does its release.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    b.SetInteractable(false);
    EXPECT_EQ(b.targetGraphic()->tint(), b.disabledColor);
}

// One row per reason why a button may refuse the pointer, after a normal case in which none
// applies.
struct BlockCase {
    const char* name;
    bool interactable;
    bool active;
    bool groupInteractable;
    int clicks;
};

class ButtonStates : public ControlsTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ButtonStates, PointerRespectsStateButInvokeDoesNot) {
    const BlockCase& c = GetParam();
    // The group sits on the parent, so its setting has to reach the button through the hierarchy.
    SceneObject& holder = Panel("Holder", {0, 0}, {600, 600});
    CanvasGroup& group = holder.AddComponent<CanvasGroup>();
    Button& b = MakeButton(holder, {0, 0});
    b.SetInteractable(c.interactable);
    group.SetInteractable(c.groupInteractable);
    b.sceneObject().SetActive(c.active);
    Click({0, 0});
    EXPECT_EQ(clicks_, c.clicks);
    b.onClick.Invoke();  // from code: whatever the state
    EXPECT_EQ(clicks_, c.clicks + 1);
}

INSTANTIATE_TEST_SUITE_P(States, ButtonStates,
                         ::testing::Values(BlockCase{"Normal", true, true, true, 1},
                                           BlockCase{"NotInteractable", false, true, true, 0},
                                           BlockCase{"Inactive", true, false, true, 0},
                                           BlockCase{"GroupNotInteractable", true, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, ButtonTurnedOffWhilePressedGivesNoClick) {
    Button& b = MakeButton(canvasObject_, {0, 0});
    Press({0, 0});
    b.SetInteractable(false);
    // The pointer is still over the button, so it is the state at release that decides, not the
    // one at press.
    Release({0, 0});
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ControlsTest, ClickOnAChildGraphicReachesTheButton) {
    Button& b = MakeButton(canvasObject_, {0, 0});
    // The label lies over the button's middle and takes the hit; the click then has to find the
    // button on its parent.
    Panel(b.sceneObject(), "Label", {0, 0}, {100, 50});
    Click({0, 0});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ControlsTest, ListenersRemovedAndOwnedByDeadObjectsAreSkipped) {
    Button& b = MakeButton(canvasObject_, {0, 0});
    SceneObject& owner = Make("Owner");
    int owned = 0;
    b.onClick.AddListener(Bind<void()>(&owner, [&owned] { ++owned; }));
    Click({0, 0});
    EXPECT_EQ(owned, 1);
    Destroy(owner);
    RunFrame();
    Click({0, 0});
    EXPECT_EQ(owned, 1);
    // The counter from MakeButton goes on hearing clicks after the other listener's owner has
    // died.
    EXPECT_EQ(clicks_, 2);
    // This removes the listener added by MakeButton as well, so the counter stays at 2.
    b.onClick.RemoveAllListeners();
    Click({0, 0});
    EXPECT_EQ(clicks_, 2);
}

TEST_F(ControlsTest, ToggleNotifiesOnlyRealChanges) {
    SceneObject& o = Panel("Toggle", {0, 0}, {100, 100});
    Toggle& t = o.AddComponent<Toggle>();
    Image& check = *Panel(o, "Check", {0, 0}, {50, 50}).GetComponent<Image>();
    // From here on the check mark follows the toggle's state, and is hidden at once because the
    // toggle starts off.
    t.SetGraphic(&check);
    std::vector<bool> heard;
    t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(check.enabled());
    t.SetIsOn(false);
    EXPECT_TRUE(heard.empty());
    t.SetIsOn(true);
    EXPECT_TRUE(check.enabled());
    // The silent setter updates state and check mark but adds nothing to the list.
    t.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(check.enabled());
    Click({0, 0});
    EXPECT_TRUE(t.isOn());
    // One entry from SetIsOn(true) and one from the click, which switched the toggle back on after
    // the silent change.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

struct SliderCase {
    const char* name;
    float min;
    float max;
    bool whole;
    float set;
    float expected;
};

class SliderClamp : public ControlsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderClamp, ClampsEveryWrite) {
    const SliderCase& c = GetParam();
    Slider& s = Panel("Slider", {0, 0}, {400, 40}).AddComponent<Slider>();
    // The limits and the whole-number setting go in before the value, so the write under test
    // meets the complete rules.
    s.SetMinValue(c.min);
    s.SetMaxValue(c.max);
    s.SetWholeNumbers(c.whole);
    s.SetValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected);
}

// Whole numbers round and respect the range: 3.6 becomes 4, and 12.2 ends at the maximum of 10. In
// a range of -5 to -1, zero is too high and becomes -1.
INSTANTIATE_TEST_SUITE_P(Values, SliderClamp,
                         ::testing::Values(SliderCase{"Inside", 0, 1, false, 0.25f, 0.25f},
                                           SliderCase{"Below", 0, 1, false, -3, 0},
                                           SliderCase{"Above", 0, 1, false, 7, 1},
                                           SliderCase{"WholeRounds", 0, 10, true, 3.6f, 4},
                                           SliderCase{"WholeClamps", 0, 10, true, 12.2f, 10},
                                           SliderCase{"NegativeRange", -5, -1, false, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, SliderNotifiesChangesAndFollowsThePointer) {
    SceneObject& o = Panel("Slider", {0, 0}, {400, 40});
    Slider& s = o.AddComponent<Slider>();
    RectTransform& fill = RectOf(o.CreateChild("Fill"));
    s.SetFillRect(&fill);
    std::vector<float> heard;
    s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s.SetValue(0.5f);
    // The same value again is not a change and is not reported.
    s.SetValue(0.5f);
    s.SetValueWithoutNotify(0.75f);
    // The fill is stretched by its right anchor, which follows the value even when listeners are
    // not told.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.75f);
    s.SetMaxValue(0.5f);  // the value is clamped into the new range, and that is a change
    // The first 0.5 comes from SetValue; the second comes from lowering the maximum, which pulls
    // 0.75 down to 0.5.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.5f}));
    // The value now equals the maximum, so its share of the range is 1.
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.0f);
    // Restores the range for the pointer part below.
    s.SetMaxValue(1.0f);

    Press({-100, 0});  // a quarter from the left edge
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    // The slider's right edge is at 200, so a drag to 300 runs past it and the value stays at the
    // maximum.
    Drag({300, 0});
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    Release({300, 0});
    EXPECT_EQ(heard.back(), 1.0f);
}

TEST_F(ControlsTest, CanvasGroupThatDoesNotBlockLetsHitsThrough) {
    Button& below = MakeButton(canvasObject_, {0, 0});
    // Created after the button, so it lies on top and meets the pointer first.
    SceneObject& cover = Panel("Cover", {0, 0}, {1080, 1920});
    CanvasGroup& group = cover.AddComponent<CanvasGroup>();
    Click({0, 0});
    EXPECT_EQ(clicks_, 0);  // the cover takes the press
    // The raycast still lists both objects; the cover hides the button from clicks, not from this
    // list.
    EXPECT_EQ(events().RaycastAll(Screen({0, 0})).size(), 2u);
    group.SetBlocksRaycasts(false);
    Click({0, 0});
    EXPECT_EQ(clicks_, 1);
    auto hits = events().RaycastAll(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.get(), &below.sceneObject());
}

TEST_F(ControlsTest, NestedGroupsCombineUnlessOneIgnoresItsParents) {
    SceneObject& outer = Panel("Outer", {0, 0}, {800, 800});
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    SceneObject& inner = Panel(outer, "Inner", {0, 0}, {600, 600});
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    MakeButton(inner, {0, 0});
    outerGroup.SetInteractable(false);
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    Click({0, 0});
    EXPECT_EQ(clicks_, 0);
    // Alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(GroupStateOf(inner).alpha, 0.25f);
    // Cuts the inner group off from the outer one, so the outer's block on interaction and its
    // alpha both stop counting: the button takes the click and the alpha is the inner 0.5 alone.
    innerGroup.SetIgnoreParentGroups(true);
    Click({0, 0});
    EXPECT_EQ(clicks_, 1);
    EXPECT_FLOAT_EQ(GroupStateOf(inner).alpha, 0.5f);
}

}  // namespace
}  // namespace engine::ui

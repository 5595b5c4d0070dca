/*
 * Follows UI panels through their life cycle of hidden, showing, shown and hiding, and checks
 * position, alpha, active state, status events and callbacks at each stage. Panels sit under a
 * root that carries the manager, whose static lists and root rectangle are used for edge positions
 * and for deciding whether a panel may show. The usual path is to create a panel, let a frame
 * start it, watch its statuses, call Show or Hide, and step frames: 20 complete a show and 15
 * complete a hide.
 */
#include "Base/UIAnim.h"

#include <gtest/gtest.h>

#include "Base/UIAnimManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using Base::MovePosition;
using Base::NavigationType;
using Base::UIAnim;
using Base::UIAnimManager;
using Base::UIAnimStatus;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

// A 1080 x 1920 UI root with the manager, and panels of 1000 x 600 under it.
class UIAnimTest : public engine::testing::TestWorld {
protected:
    // The screen and popup lists are static and outlive a test, so they are emptied before the new
    // manager and panels exist. The root member is already made here, because member initialisers
    // run before the constructor body.
    UIAnimTest() {
        UIAnimManager::ScreenList.clear();
        UIAnimManager::PopupList.clear();
        root.AddComponent<engine::ui::Canvas>();
        auto& rect = root.UseTransform<RectTransform>();
        rect.SetSizeDelta({1080, 1920});
        root.AddComponent<UIAnimManager>();
    }

    // Builds a panel under the given parent, or under the root when none is given. The status
    // handler is attached before the first frame, so it also hears the start-up hide; it records
    // only the panel that Watch selected.
    UIAnim& Panel(const std::string& name, SceneObject* parent = nullptr,
                  NavigationType navigation = NavigationType::None) {
        SceneObject& o = (parent ? *parent : root).CreateChild(name);
        auto& rect = o.UseTransform<RectTransform>();
        rect.SetSizeDelta({1000, 600});
        auto& anim = o.AddComponent<UIAnim>();
        anim.navigation = navigation;
        anim.OnAnimStatusChanged.Add([this, &anim](UIAnimStatus s) {
            if (&anim == watched)
                seen.push_back(s);
        });
        RunFrame();  // starts: the panel hides itself
        return anim;
    }

    // Call it just before the steps under test: it drops earlier statuses and follows one panel at
    // a time.
    void Watch(UIAnim& anim) {
        watched = &anim;
        seen.clear();
    }

    // Destroyed when a second manager takes over, so it must not be used after that.
    SceneObject& root = Make("UIRoot");
    UIAnim* watched = nullptr;
    std::vector<UIAnimStatus> seen;
};

TEST_F(UIAnimTest, PanelsStartHiddenAndInactive) {
    UIAnim& panel = Panel("Panel");
    EXPECT_EQ(panel.status(), UIAnimStatus::IsHide);
    EXPECT_FALSE(panel.sceneObject().activeSelf());
}

TEST_F(UIAnimTest, ShowSlidesInFromTheBottomEdge) {
    UIAnim& panel = Panel("Panel");
    Watch(panel);
    panel.Show();
    EXPECT_TRUE(panel.sceneObject().activeSelf());
    // Half the root height plus half the panel height: 960 + 300 = 1260, which puts the panel just
    // below the screen.
    EXPECT_EQ(panel.rectTransform->anchoredPosition(), Vector2(0, -1260));
    EXPECT_TRUE(panel.isAnimation());
    RunFrames(20);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsShow);
    EXPECT_EQ(panel.rectTransform->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(seen, (std::vector<UIAnimStatus>{UIAnimStatus::IsShowing, UIAnimStatus::IsShow}));
}

TEST_F(UIAnimTest, ShowWhileShowingIsRefused) {
    UIAnim& panel = Panel("Panel");
    panel.Show();
    // The second call neither restarts the animation nor changes the status; it only logs the
    // refusal.
    panel.Show();
    EXPECT_TRUE(log.Contains("Panel Show IsShowing"));
    EXPECT_EQ(panel.status(), UIAnimStatus::IsShowing);
}

TEST_F(UIAnimTest, HideSlidesOutAndDeactivates) {
    UIAnim& panel = Panel("Panel");
    panel.positionOut = MovePosition::TopScreenEdge;
    panel.Show();
    RunFrames(20);
    Watch(panel);
    bool done = false;
    panel.Hide([&done] { done = true; });
    RunFrames(15);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsHide);
    EXPECT_FALSE(panel.sceneObject().activeSelf());
    // The way out is chosen apart from the way in: the panel entered from -1260 and leaves to
    // +1260.
    EXPECT_EQ(panel.rectTransform->anchoredPosition(), Vector2(0, 1260));
    EXPECT_EQ(seen, (std::vector<UIAnimStatus>{UIAnimStatus::IsHiding, UIAnimStatus::IsHide}));
}

TEST_F(UIAnimTest, HideOnAHiddenPanelNeedsForce) {
    UIAnim& panel = Panel("Panel");
    Watch(panel);
    panel.Hide();
    RunFrames(15);
    EXPECT_TRUE(seen.empty());
    // Forcing runs the full hiding sequence again, with both statuses, even though the panel was
    // already hidden.
    panel.SetHide(true);
    RunFrames(15);
    EXPECT_EQ(seen, (std::vector<UIAnimStatus>{UIAnimStatus::IsHiding, UIAnimStatus::IsHide}));
    EXPECT_FALSE(panel.sceneObject().activeSelf());
}

// Hiding in mid-show finishes the show at once, so its completed callback has run and IsShow is
// reported before IsHiding. Code that relies on a show being completed therefore still gets its
// call. The third callback given to Show waits until the hide ends.
TEST_F(UIAnimTest, HideWhileShowingCompletesTheShowFirst) {
    UIAnim& panel = Panel("Panel");
    int shown = 0, hidden = 0;
    panel.Show(
        {}, [&shown] { ++shown; }, [&hidden] { ++hidden; });
    RunFrames(3);
    Watch(panel);
    panel.Hide();
    EXPECT_EQ(shown, 1);  // the running show was completed
    EXPECT_EQ(panel.status(), UIAnimStatus::IsHiding);
    RunFrames(5);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsHiding);
    RunFrames(10);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel.sceneObject().activeSelf());
    EXPECT_EQ(seen, (std::vector<UIAnimStatus>{UIAnimStatus::IsShow, UIAnimStatus::IsHiding,
                                               UIAnimStatus::IsHide}));
}

// With FadeIn set, the panel also fades on the way out although animationOut is SlideOut: alpha
// returns to 0 and the position stays at (0, 0).
TEST_F(UIAnimTest, FadingPanelFadesBothWaysInPlace) {
    SceneObject& o = root.CreateChild("Fader");
    o.UseTransform<RectTransform>().SetSizeDelta({1000, 600});
    auto& panel = o.AddComponent<UIAnim>();
    panel.animationIn = Base::AnimType::FadeIn;
    panel.animationOut = Base::AnimType::SlideOut;
    panel.positionStart = MovePosition::ParentPosition;
    RunFrame();
    panel.Show();
    // The test adds no canvas group itself; the panel has one by the time Show returns.
    ASSERT_TRUE(panel.canvasGroup);
    EXPECT_EQ(panel.canvasGroup->alpha(), 0.0f);
    RunFrames(20);
    EXPECT_EQ(panel.canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(panel.rectTransform->anchoredPosition(), Vector2(0, 0));
    panel.Hide();
    RunFrames(15);
    EXPECT_EQ(panel.canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(panel.rectTransform->anchoredPosition(), Vector2(0, 0));
}

// A canvas group on a sliding panel (for its own alpha or its raycasts) does not make it fade: it slides in
// to (0, 0) and out again, its alpha untouched.
class UIAnimSlideWithGroupTest : public UIAnimTest, public ::testing::WithParamInterface<Base::AnimType> {};

TEST_P(UIAnimSlideWithGroupTest, SlidesInAndOutAndLeavesTheAlpha) {
    SceneObject& o = root.CreateChild("Slider");
    o.UseTransform<RectTransform>().SetSizeDelta({1000, 600});
    auto& group = o.AddComponent<engine::ui::CanvasGroup>();
    // 0.8 is neither end of a fade, so a fade in either direction would be noticed.
    group.SetAlpha(0.8f);
    auto& panel = o.AddComponent<UIAnim>();
    panel.animationIn = GetParam();
    panel.animationOut = Base::AnimType::SlideOut;
    RunFrame();
    panel.Show();
    EXPECT_EQ(panel.rectTransform->anchoredPosition(), Vector2(0, -1260));
    RunFrames(20);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsShow);
    EXPECT_EQ(panel.rectTransform->anchoredPosition(), Vector2(0, 0)) << "shown on screen";
    EXPECT_EQ(group.alpha(), 0.8f);
    panel.Hide();
    RunFrames(20);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsHide);
    EXPECT_NE(panel.rectTransform->anchoredPosition(), Vector2(0, 0)) << "slid out";
    EXPECT_EQ(group.alpha(), 0.8f);
}

// Each of these as the entry animation must slide in, even None and SlideOut.
INSTANTIATE_TEST_SUITE_P(Kinds, UIAnimSlideWithGroupTest,
                         ::testing::Values(Base::AnimType::None, Base::AnimType::SlideIn,
                                           Base::AnimType::SlideOut));

TEST_F(UIAnimTest, AnimatesWhileTheGameIsPaused) {
    UIAnim& panel = Panel("Panel");
    // Scaled time stands still from here on, so the animation can only finish if it runs on
    // unscaled time.
    engine::time().scale = 0.0f;
    RunFrame();
    panel.Show();
    RunFrames(20);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsShow);
    panel.Hide();
    RunFrames(15);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsHide);
}

// Only a popup in transition blocks another. While First is showing, Second is refused, logs that
// and stays hidden; the refused call is not queued, so it must be repeated. Once First is fully
// shown, Second may start.
TEST_F(UIAnimTest, APopupWaitsForAnotherThatIsShowing) {
    UIAnim& first = Panel("First", nullptr, NavigationType::Popup);
    UIAnim& second = Panel("Second", nullptr, NavigationType::Popup);
    first.Show();
    second.Show();
    EXPECT_EQ(second.status(), UIAnimStatus::IsHide);
    EXPECT_TRUE(log.Contains("Second Show IsHide"));
    RunFrames(20);
    second.Show();
    EXPECT_EQ(second.status(), UIAnimStatus::IsShowing);
    EXPECT_EQ(UIAnimManager::PopupList.size(), 2u);
}

TEST_F(UIAnimTest, ScreensAndPopupsDoNotBlockEachOther) {
    UIAnim& screen = Panel("Screen", nullptr, NavigationType::Screen);
    UIAnim& popup = Panel("Popup", nullptr, NavigationType::Popup);
    screen.Show();
    popup.Show();
    EXPECT_EQ(popup.status(), UIAnimStatus::IsShowing);
}

TEST_F(UIAnimTest, ADestroyedPanelNoLongerBlocksItsKind) {
    UIAnim& first = Panel("First", nullptr, NavigationType::Screen);
    UIAnim& second = Panel("Second", nullptr, NavigationType::Screen);
    first.Show();
    engine::Destroy(first.sceneObject());
    // The destruction takes effect during this frame, after which the list holds only Second.
    RunFrame();
    second.Show();
    EXPECT_EQ(second.status(), UIAnimStatus::IsShowing);
    EXPECT_EQ(UIAnimManager::ScreenList.size(), 1u);
}

TEST_F(UIAnimTest, ChildrenFollowTheirParent) {
    UIAnim& parent = Panel("Parent");
    UIAnim& child = Panel("Child", &parent.sceneObject());
    UIAnim& loner = Panel("Loner", &parent.sceneObject());
    loner.playWithParent = false;
    parent.Show();
    RunFrames(20);
    // Twenty frames are enough for one show, yet the child is still in the middle of its own, so
    // it starts later than the parent. Another 20 frames complete it.
    EXPECT_EQ(child.status(), UIAnimStatus::IsShowing);
    EXPECT_EQ(loner.status(), UIAnimStatus::IsHide);
    RunFrames(20);
    EXPECT_EQ(child.status(), UIAnimStatus::IsShow);
    parent.Hide();
    RunFrame();
    EXPECT_EQ(child.status(), UIAnimStatus::IsHiding);
}

// At each stage the callback given to Show runs before the panel's own event. At the end of a
// hide, the hidden callback kept from Show comes first, then onHideCompleted, then the one passed
// to Hide.
TEST_F(UIAnimTest, ShowCallbacksRunInOrder) {
    UIAnim& panel = Panel("Panel");
    std::vector<std::string> calls;
    panel.onShowStart.Add([&calls] { calls.push_back("onShowStart"); });
    panel.onShowCompleted.Add([&calls] { calls.push_back("onShowCompleted"); });
    panel.onHideCompleted.Add([&calls] { calls.push_back("onHideCompleted"); });
    panel.Show([&calls] { calls.push_back("start"); }, [&calls] { calls.push_back("completed"); },
               [&calls] { calls.push_back("hidden"); });
    RunFrames(20);
    panel.Hide([&calls] { calls.push_back("onCompleted"); });
    RunFrames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "onShowStart", "completed", "onShowCompleted",
                                               "hidden", "onHideCompleted", "onCompleted"}));
}

struct EdgeCase {
    MovePosition position;
    Vector2 expected;
};

class UIAnimEdgeTest : public UIAnimTest, public testing::WithParamInterface<EdgeCase> {};

// The off-centre pivot separates the pivot's share from plain half sizes: 0.75 × 600 = 450
// vertically and 0.25 × 1000 = 250 horizontally. These are added to half the root, 960 and 540,
// and the opposite edge uses the same sum with its sign flipped.
TEST_P(UIAnimEdgeTest, PositionsBeyondTheEdge) {
    SceneObject& o = root.CreateChild("Panel");
    auto& rect = o.UseTransform<RectTransform>();
    rect.SetSizeDelta({1000, 600});
    rect.SetPivot({0.25f, 0.75f});
    EXPECT_EQ(UIAnimManager::GetPosBy(rect, GetParam().position), GetParam().expected);
}

// The last case is a value outside the listed edges, which falls back to (0, 0).
INSTANTIATE_TEST_SUITE_P(Cases, UIAnimEdgeTest,
                         testing::Values(EdgeCase{MovePosition::TopScreenEdge, {0, 960 + 450}},
                                         EdgeCase{MovePosition::BottomScreenEdge, {0, -(960 + 450)}},
                                         EdgeCase{MovePosition::RightScreenEdge, {540 + 250, 0}},
                                         EdgeCase{MovePosition::LeftScreenEdge, {-(540 + 250), 0}},
                                         EdgeCase{MovePosition::ParentPosition, {0, 0}},
                                         EdgeCase{static_cast<MovePosition>(9), {0, 0}}));

TEST_F(UIAnimTest, UnknownEdgeIsReported) {
    SceneObject& o = root.CreateChild("Panel");
    auto& rect = o.UseTransform<RectTransform>();
    UIAnimManager::GetPosBy(rect, static_cast<MovePosition>(9));
    // The message text is matched as written, so rewording the log breaks this test.
    EXPECT_TRUE(log.Contains("[UIAnimaion] This should not happen!"));
}

TEST_F(UIAnimTest, APanelFirstActivatedByShowKeepsShowing) {
    SceneObject& o = root.CreateChild("Late");
    o.UseTransform<RectTransform>().SetSizeDelta({1000, 600});
    o.SetActive(false);
    auto& panel = o.AddComponent<UIAnim>();  // not created yet: its object was never active
    // This Show is what first activates the object and so creates the panel. The hide that a panel
    // does on starting must not cancel the show already under way.
    panel.Show();
    EXPECT_EQ(panel.status(), UIAnimStatus::IsShowing);
    RunFrames(20);
    EXPECT_EQ(panel.status(), UIAnimStatus::IsShow);
    EXPECT_TRUE(o.activeSelf());
}

TEST(UIAnimNoRootTest, EdgesWithoutARootAreReportedAsZero) {
    engine::testing::ScopedWorld w;
    engine::testing::LogCapture log;
    SceneObject& o = engine::CreateObject("Orphan");
    auto& rect = o.UseTransform<RectTransform>();
    // The root rectangle is static and may be left over from an earlier test, so it is cleared by
    // hand. An edge position then gives (0, 0) and logs the object's name.
    UIAnimManager::RootRectTransform = nullptr;
    EXPECT_EQ(UIAnimManager::GetPosBy(rect, MovePosition::TopScreenEdge), Vector2(0, 0));
    EXPECT_TRUE(log.Contains("[UIAnimaion] GetPosition: Orphan "));
}

// The new manager becomes the instance at once, while the first one's whole object is gone only
// after a frame. The Ref is what lets the test see that, as it turns false when its object is
// destroyed.
TEST_F(UIAnimTest, ASecondManagerReplacesTheFirst) {
    const engine::Ref<SceneObject> first(&root);
    SceneObject& other = Make("OtherRoot");
    auto& second = other.AddComponent<UIAnimManager>();
    EXPECT_EQ(UIAnimManager::instance.get(), &second);
    RunFrame();
    EXPECT_FALSE(first);
}

}  // namespace

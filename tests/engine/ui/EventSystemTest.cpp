/*
 * Checks what the event system reports for canvases built through the fixture: which objects lie
 * under a point, in what order, and what gets drawn. Tests build panels in canvas units and turn
 * canvas points into screen points with Screen before asking for hits. Hits come topmost first,
 * while draw lists come bottom canvas first, so the two orders are opposites.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

class EventSystemTest : public UiFixture {};

// Front is a child of Back, so it lies above it. Elsewhere spans 350 to 450 on both axes and
// misses the origin, and Passive covers the origin but has opted out of raycasts, which leaves two
// hits.
TEST_F(EventSystemTest, RaycastReturnsEveryTargetTopFirstWithLayers) {
    SceneObject& back = Panel("Back", {0, 0}, {800, 800});
    SceneObject& front = Panel(back, "Front", {0, 0}, {200, 200});
    front.SetLayer(3);
    Panel("Elsewhere", {400, 400}, {100, 100});
    SceneObject& passive = Panel("Passive", {0, 0}, {100, 100});
    passive.GetComponent<Image>()->SetRaycastTarget(false);

    auto hits = events().RaycastAll(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.get(), &front);
    EXPECT_EQ(hits[0].layer, 3);
    EXPECT_EQ(hits[1].object.get(), &back);
    EXPECT_EQ(hits[1].layer, Layers::UI);
    EXPECT_TRUE(events().IsPointerOverUI(Screen({0, 0})));
    EXPECT_FALSE(events().IsPointerOverUI(Screen({-500, -900})));
}

// At order -1 the popup falls below the fixture's canvas, and at 5 it rises above it, with no
// change to the hierarchy.
TEST_F(EventSystemTest, CanvasesAreOrderedBySortOrderForHitsAndDrawing) {
    SceneObject& popupObject = Make("Popup");
    Canvas& popup = popupObject.AddComponent<Canvas>();
    SceneObject& cover = Panel(popupObject, "Cover", {0, 0}, {500, 500});
    SceneObject& under = Panel("Under", {0, 0}, {500, 500});

    popup.SetSortingOrder(-1);
    auto hits = events().RaycastAll(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.get(), &under);
    popup.SetSortingOrder(5);
    hits = events().RaycastAll(Screen({0, 0}));
    EXPECT_EQ(hits[0].object.get(), &cover);
    EXPECT_EQ(hits[0].sortingOrder, 5);

    // Lists are in ascending sorting order, so the popup at order 5 is last, at index 1.
    auto lists = events().BuildDrawLists({1080, 1920});
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[1].commands.size(), 1u);
    EXPECT_EQ(lists[1].commands[0].graphic, cover.GetComponent<Image>());

    popupObject.SetActive(false);
    EXPECT_EQ(events().RaycastAll(Screen({0, 0})).size(), 1u);
}

TEST_F(EventSystemTest, DrawListIsInPixelsWithGroupAlpha) {
    SceneObject& panel = Panel("Panel", {0, 0}, {1000, 600});
    panel.GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Text& text = Panel(panel, "Label", {0, 0}, {400, 100}).AddComponent<Text>();
    text.SetText("Hi <color=#00FF00FF>there</color>");

    auto lists = events().BuildDrawLists({540, 960});  // half-size target: everything scales by 0.5
    ASSERT_EQ(lists.size(), 1u);
    const auto& commands = lists[0].commands;
    ASSERT_EQ(commands.size(), 3u);  // panel, label's image, label's text
    // In a 1080 x 1920 canvas the centred panel starts at (540 - 500, 960 - 300) = (40, 660);
    // halving gives (20, 330).
    EXPECT_EQ(commands[0].rect, (PixelRect{20, 330, 500, 300}));
    // The image's own 0.8 times the group's 0.5. The label's coloured run below inherits the same
    // group factor, so its FF alpha becomes 0.5.
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.4f);
    const UiDrawCommand& t = commands[2];
    EXPECT_EQ(t.kind, UiDrawCommand::Kind::Text);
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[1].text, "there");
    EXPECT_FLOAT_EQ(t.runs[1].color.g, 1.0f);
    EXPECT_FLOAT_EQ(t.runs[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(t.style.size, 20.0f);
}

TEST_F(EventSystemTest, DestroyedControlIsNotPressedOrClicked) {
    SceneObject& panel = Panel("Panel", {0, 0}, {100, 100});
    Press({0, 0});
    Destroy(panel);
    // The frame runs between destroy and release, so the release arrives when the pressed panel is
    // already gone.
    RunFrame();
    Release({0, 0});
    EXPECT_EQ(events().pressedSelectable(), nullptr);
    EXPECT_TRUE(events().RaycastAll(Screen({0, 0})).empty());
}

}  // namespace
}  // namespace engine::ui

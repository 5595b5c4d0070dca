/*
 * Runs layout groups, fitters and text on real scene objects and checks the rectangles that
 * result. Each test builds a hierarchy, sets public fields on the components, then asks for a
 * rebuild, either of one root through LayoutRebuilder or of everything through the event system,
 * before it reads rectangles. Canvas rectangles have y pointing up, so children stacked downward
 * get smaller y values.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

class LayoutTest : public UiFixture {};

// Covers both ways out of a layout, an inactive object and ignoreLayout. Either 1000-high child
// would change the fitted height at once if it were counted.
TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitterSizesIt) {
    SceneObject& list = Panel("List", {0, 0}, {300, 10});
    // With the pivot on the top edge, a change of height by the fitter moves the bottom edge and
    // leaves the top in place.
    RectOf(list).SetPivot({0.5f, 1.0f});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childControlHeight = false;
    group.childControlWidth = true;
    group.childForceExpandHeight = false;
    auto& fitter = list.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& a = RectOf(Panel(list, "A", {0, 0}, {50, 100}));
    RectTransform& b = RectOf(Panel(list, "B", {0, 0}, {50, 60}));
    SceneObject& hidden = Panel(list, "Hidden", {0, 0}, {50, 1000});
    hidden.SetActive(false);
    auto& element = Panel(list, "Ignored", {0, 0}, {50, 1000}).AddComponent<LayoutElement>();
    element.ignoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list));

    EXPECT_FLOAT_EQ(RectOf(list).rect().height, 20 + 100 + 5 + 60 + 20);
    Rect listRect = RectOf(list).canvasRect();
    EXPECT_FLOAT_EQ(a.canvasRect().yMax(), listRect.yMax() - 20);
    // B's top lies below the top padding, A and one gap: 20 + 100 + 5 = 125.
    EXPECT_FLOAT_EQ(b.canvasRect().yMax(), listRect.yMax() - 125);
    EXPECT_FLOAT_EQ(a.canvasRect().width, 280);  // width controlled: the inner width
    EXPECT_FLOAT_EQ(a.canvasRect().x, listRect.x + 10);
}

// The test leaves the force-expand flags at their defaults and relies on them to share out the
// spare width.
TEST_F(LayoutTest, HorizontalGroupExpandsControlledChildren) {
    SceneObject& row = Panel("Row", {0, 0}, {600, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.spacing = 0;
    auto& pref = Panel(row, "A", {0, 0}, {1, 1}).AddComponent<LayoutElement>();
    pref.preferredWidth = 100;
    RectTransform& b = RectOf(Panel(row, "B", {0, 0}, {1, 1}));
    events().RebuildLayouts();
    EXPECT_FLOAT_EQ(RectOf(pref.sceneObject()).rect().width, 350);  // 100 + half of the 500 left over
    // B offers no preferred width, so it gets just its half of the 500; its 1 x 1 starting size
    // does not count, because the group controls both axes.
    EXPECT_FLOAT_EQ(b.rect().width, 250);
    EXPECT_FLOAT_EQ(b.rect().height, 100);
    EXPECT_FLOAT_EQ(b.canvasRect().x, -300 + 350);
}

// The grid spans x from -165 and its top is at y = 200. Three columns need 320 of the 330, so the
// fourth cell wraps. The first cell's bottom edge is 200 - 100 = 100, and the second row is 110
// lower, at -10.
TEST_F(LayoutTest, GridPlacesCellsRowByRow) {
    SceneObject& grid = Panel("Grid", {0, 0}, {330, 400});
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 100};
    g.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(&RectOf(Panel(grid, "Cell", {0, 0}, {1, 1})));
    }
    events().RebuildLayouts();
    EXPECT_EQ(cells[0]->canvasRect(), Rect(-165, 100, 100, 100));
    EXPECT_EQ(cells[2]->canvasRect(), Rect(55, 100, 100, 100));
    EXPECT_EQ(cells[3]->canvasRect(), Rect(-165, -10, 100, 100));
}

TEST_F(LayoutTest, AspectRatioFitterFollowsTheParentWidth) {
    SceneObject& holder = Panel("Holder", {0, 0}, {1080, 400});
    SceneObject& banner = Panel(holder, "Banner", {0, 0}, {1080, 10});
    auto& fitter = banner.AddComponent<AspectRatioFitter>();
    fitter.aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    fitter.aspectRatio = 6.8f;
    events().RebuildLayouts();
    // 1080 / 6.8, with the width kept and the starting height of 10 overwritten.
    EXPECT_NEAR(RectOf(banner).rect().height, 158.8235f, 1e-3f);
    fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    fitter.aspectRatio = 1.0f;
    events().RebuildLayouts();
    // A square inside 1080 x 400 is limited by the height, so both sides become 400.
    EXPECT_EQ(RectOf(banner).rect().size(), Vector2(400, 400));
}

TEST_F(LayoutTest, TextSizesItsFitterAndReportsLayoutChanges) {
    SceneObject& label = Panel("Label", {0, 0}, {10, 10});
    label.GetComponent<Image>()->SetEnabled(false);
    Text& text = label.AddComponent<Text>();
    text.SetFontSize(40);
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    SceneObject& listener = Make("Listener");
    int dirty = 0;
    // Registered after the font size is set, so the counter sees the text changes alone. The
    // callback is bound to the listener object, whose lifetime ends it.
    text.RegisterDirtyLayoutCallback(Bind<void()>(&listener, [&dirty] { ++dirty; }));
    text.SetText("12");
    text.SetText("12");
    // Setting the same string again does not mark the layout dirty.
    EXPECT_EQ(dirty, 1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(label));
    float shortWidth = RectOf(label).rect().width;
    EXPECT_GT(shortWidth, 0.0f);
    EXPECT_GT(RectOf(label).rect().height, 30.0f);

    text.SetText("<color=#FF0000FF>1234</color>");
    EXPECT_EQ(dirty, 2);
    EXPECT_EQ(text.shownText(), "1234");
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(label));
    // Four digits against two should be about twice as wide; the tolerance is a tenth of that. Had
    // the markup been measured too, the width would be far larger.
    EXPECT_NEAR(RectOf(label).rect().width, shortWidth * 2.0f, shortWidth * 0.2f);

    Destroy(listener);
    RunFrame();
    text.SetText("gone");
    // The text did change, but the listener is destroyed, so its callback no longer runs and the
    // count stays at 2.
    EXPECT_EQ(dirty, 2);
}

}  // namespace
}  // namespace engine::ui

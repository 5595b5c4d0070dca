/*
 * Checks rectangles of live elements as they follow their parents, the canvas and the screen size.
 * An element's rect is in its own units around its pivot, while canvasRect is in canvas units with
 * the centre as origin and includes the scale of its ancestors. Results are read straight after a
 * change, with no rebuild or frame in between.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
namespace {

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, CanvasCoversTheReferenceScreen) {
    Rect r = RectOf(canvasObject_).rect();
    EXPECT_EQ(r, Rect(-540, -960, 1080, 1920));
    EXPECT_EQ(RectOf(canvasObject_).sizeDelta(), Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(canvas_.scaleFactor(), 1.0f);
}

TEST_F(RectTransformTest, ChildRectanglesComeFromTheCanvasDown) {
    SceneObject& panel = Panel("Panel", {0, 0}, {1000, 600});
    RectTransform& child = RectOf(panel.CreateChild("Child"));
    child.SetAnchors({0, 1}, {0, 1});
    child.SetPivot({0, 1});
    child.SetAnchoredPosition({10, -20});
    child.SetSizeDelta({200, 100});
    // The panel's top left corner is (-500, 300). The offset puts the pivot at (-490, 280), and
    // the rectangle hangs 100 below it, so its y is 180.
    EXPECT_EQ(child.canvasRect(), Rect(-490, 180, 200, 100));

    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    // Scaling happens about the panel's centred pivot, so both position and size halve.
    EXPECT_EQ(child.canvasRect(), Rect(-245, 90, 100, 50));
    EXPECT_EQ(child.rect(), Rect(0, -100, 200, 100));  // own units do not scale
}

TEST_F(RectTransformTest, StretchedElementsFollowTheScreenSize) {
    RectTransform& full = RectOf(canvasObject_.CreateChild("Full"));
    full.Stretch();
    world().screen().SetSize(540, 960);
    EXPECT_FLOAT_EQ(canvas_.scaleFactor(), 0.5f);
    // Half the pixels at half the scale: the size in canvas units does not change.
    EXPECT_EQ(full.rect().size(), Vector2(1080, 1920));

    world().screen().SetSize(1080, 2400);  // taller phone: the canvas grows in height
    // Matching width alone fixes the scale at 1080 / 1080 = 1, so the extra height goes to the
    // canvas in full.
    canvas_.SetMatchWidthOrHeight(0.0f);
    EXPECT_FLOAT_EQ(full.rect().height, 2400);
    EXPECT_FLOAT_EQ(full.rect().width, 1080);
}

TEST_F(RectTransformTest, PlainHolderPassesItsParentRectangleThrough) {
    SceneObject& panel = Panel("Panel", {100, 0}, {400, 200});
    SceneObject& holder = panel.CreateChild("Holder");  // no UI component: a plain transform
    RectTransform& inner = RectOf(holder.CreateChild("Inner"));
    inner.Stretch();
    // The panel spans x from 100 - 200 = -100 to 300; the stretched child fills it as if the
    // holder were not there.
    EXPECT_EQ(inner.canvasRect(), Rect(-100, -100, 400, 200));
    EXPECT_EQ(inner.rootCanvas(), &canvas_);
}

TEST_F(RectTransformTest, ElementOutsideACanvasUsesTheReferenceScreen) {
    RectTransform& loose = RectOf(Make("Loose"));
    loose.Stretch();
    EXPECT_EQ(loose.rect().size(), Vector2(1080, 1920));
    EXPECT_GT(loose.rect().height, 0.0f);
}

TEST_F(RectTransformTest, EdgeInsetsAndSizeWithAnchors) {
    RectTransform& bar = RectOf(canvasObject_.CreateChild("Bar"));
    bar.SetInsetAndSizeFromParentEdge(RectEdge::Bottom, 0, 158);
    // Must follow the inset call, which has set the vertical anchors to the bottom edge; those are
    // kept while the horizontal ones are spread to full width.
    bar.SetAnchors({0, bar.anchorMin().y}, {1, bar.anchorMax().y});
    // The anchors already span 1080, so this leaves a horizontal size delta of 0.
    bar.SetSizeWithCurrentAnchors(0, 1080);
    EXPECT_EQ(bar.canvasRect(), Rect(-540, -960, 1080, 158));
}

}  // namespace
}  // namespace engine::ui

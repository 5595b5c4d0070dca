/*
 * Checks the anchor, pivot and offset arithmetic on plain structs, without scene objects.
 * PlaceRect turns settings and a parent rectangle into a pivot position in the parent and a
 * rectangle relative to that pivot, so adding the two gives the rectangle in parent space. The
 * setters under test edit the settings, and most results are verified by placing them again. Y
 * points up throughout.
 */
#include "engine/ui/RectMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::ui {
namespace {

// A 1080 x 1920 area centred on the origin, so its edges are at plus and minus 540 and 960.
constexpr RectF kScreen{-540.0f, -960.0f, 1080.0f, 1920.0f};

struct PlaceCase {
    const char* name;
    // In order: lower anchor, upper anchor, anchored position, size delta, pivot.
    RectSettings settings;
    Vec2f pivotInParent;
    // Relative to the pivot, not the parent: its corner is minus pivot times size, so a pivot of
    // (0, 0) gives a corner at the origin.
    RectF local;
};

class PlaceTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTable, GivesPivotAndRectangle) {
    const PlaceCase& c = GetParam();
    RectPlacement p = PlaceRect(kScreen, c.settings);
    EXPECT_FLOAT_EQ(p.pivotInParent.x, c.pivotInParent.x);
    EXPECT_FLOAT_EQ(p.pivotInParent.y, c.pivotInParent.y);
    EXPECT_FLOAT_EQ(p.local.x, c.local.x);
    EXPECT_FLOAT_EQ(p.local.y, c.local.y);
    EXPECT_FLOAT_EQ(p.local.width, c.local.width);
    EXPECT_FLOAT_EQ(p.local.height, c.local.height);
}

// Size is the anchor span plus the size delta: StretchWithMargins gets 1080 - 100 = 980. The pivot
// sits at the pivot's fraction of the anchor span, plus the anchored position: TopLeftCorner gives
// (-540 + 10, 960 - 20) = (-530, 940). In RaisedLowerAnchor the span starts a quarter of the way
// up, at -480, so the height is 1440 and the centre is at 240.
INSTANTIATE_TEST_SUITE_P(
    Anchors, PlaceTable,
    ::testing::Values(
        PlaceCase{"CentredPanel",
                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 600}, {0.5f, 0.5f}},
                  {0, 0},
                  {-500, -300, 1000, 600}},
        PlaceCase{
            "FullStretch", {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, {0, 0}, {-540, -960, 1080, 1920}},
        PlaceCase{"StretchWithMargins",
                  {{0, 0}, {1, 1}, {0, 0}, {-100, -200}, {0.5f, 0.5f}},
                  {0, 0},
                  {-490, -860, 980, 1720}},
        PlaceCase{"TopLeftCorner",
                  {{0, 1}, {0, 1}, {10, -20}, {200, 100}, {0, 1}},
                  {-530, 940},
                  {0, -100, 200, 100}},
        PlaceCase{
            "BottomBar", {{0, 0}, {1, 0}, {0, 50}, {0, 158}, {0.5f, 0}}, {0, -910}, {-540, 0, 1080, 158}},
        PlaceCase{"RightMiddle",
                  {{1, 0.5f}, {1, 0.5f}, {-30, 0}, {300, 300}, {1, 0.5f}},
                  {510, 0},
                  {-300, -150, 300, 300}},
        PlaceCase{"StretchPivotOffCentre",
                  {{0, 0}, {1, 1}, {5, 5}, {0, 0}, {0, 0}},
                  {-535, -955},
                  {0, 0, 1080, 1920}},
        PlaceCase{"RaisedLowerAnchor",
                  {{0, 0.25f}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}},
                  {0, 240},
                  {-540, -720, 1080, 1440}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectMath, InsetFromEdgesLandsWhereAsked) {
    RectF parent{-200, -200, 400, 400};
    RectSettings s;
    // Each call touches one axis, so a Left and a Top call combine into a full placement.
    SetInsetAndSizeFromParentEdge(s, RectEdge::Left, 10, 100);
    SetInsetAndSizeFromParentEdge(s, RectEdge::Top, 20, 50);
    RectPlacement p = PlaceRect(parent, s);
    EXPECT_FLOAT_EQ(p.pivotInParent.x + p.local.x, parent.x + 10);
    EXPECT_FLOAT_EQ(p.pivotInParent.y + p.local.yMax(), parent.yMax() - 20);
    EXPECT_FLOAT_EQ(p.local.width, 100);
    EXPECT_FLOAT_EQ(p.local.height, 50);

    // Reuses the same settings on purpose: the opposite edges must fully replace the earlier
    // anchors and sizes, with no trace of Left and Top.
    SetInsetAndSizeFromParentEdge(s, RectEdge::Right, 30, 60);
    SetInsetAndSizeFromParentEdge(s, RectEdge::Bottom, 40, 70);
    p = PlaceRect(parent, s);
    EXPECT_FLOAT_EQ(p.pivotInParent.x + p.local.xMax(), parent.xMax() - 30);
    EXPECT_FLOAT_EQ(p.pivotInParent.y + p.local.y, parent.y + 40);
}

// Size delta is what remains after the anchor span: 300 - 400 = -100 across and 900 - 800 = 100
// up.
TEST(RectMath, SizeWithCurrentAnchorsAccountsForTheSpan) {
    RectSettings s{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}};
    SetSizeWithCurrentAnchors(s, {400, 800}, 0, 300);
    SetSizeWithCurrentAnchors(s, {400, 800}, 1, 900);
    EXPECT_FLOAT_EQ(s.sizeDelta.x, -100);
    EXPECT_FLOAT_EQ(s.sizeDelta.y, 100);
}

// Moving the upper corner must leave the lower one at (10, 20), although both offsets are derived
// from the same position and size delta. In the 400 square the upper corner lands at 400 - 30 =
// 370 and 400 - 40 = 360.
TEST(RectMath, OffsetsMoveOneCornerOnly) {
    RectSettings s{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}};
    SetOffsetMin(s, {10, 20});
    SetOffsetMax(s, {-30, -40});
    RectPlacement p = PlaceRect({0, 0, 400, 400}, s);
    EXPECT_FLOAT_EQ(p.pivotInParent.x + p.local.x, 10);
    EXPECT_FLOAT_EQ(p.pivotInParent.y + p.local.y, 20);
    EXPECT_FLOAT_EQ(p.pivotInParent.x + p.local.xMax(), 370);
    EXPECT_FLOAT_EQ(p.pivotInParent.y + p.local.yMax(), 360);
    EXPECT_FLOAT_EQ(OffsetMin(s).x, 10);
    EXPECT_FLOAT_EQ(OffsetMax(s).y, -40);
}

TEST(RectMath, CanvasScaleFollowsMatch) {
    Vec2f reference{1080, 1920};
    EXPECT_FLOAT_EQ(CanvasScaleFactor({1080, 1920}, reference, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({540, 960}, reference, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({1080, 960}, reference, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({1080, 960}, reference, 1.0f), 0.5f);
    // Width ratio 1 and height ratio 0.5 blend geometrically: the square root of 1 * 0.5, about
    // 0.707, not the average 0.75.
    EXPECT_NEAR(CanvasScaleFactor({1080, 960}, reference, 0.5f), std::sqrt(0.5f), 1e-6f);
    // An empty screen yields 1 instead of a zero scale.
    EXPECT_FLOAT_EQ(CanvasScaleFactor({0, 0}, reference, 0.5f), 1.0f);
}

}  // namespace
}  // namespace engine::ui

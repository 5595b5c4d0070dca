/*
 * Table-driven checks of the pure layout arithmetic behind the linear and grid groups, with no
 * scene or fixture. Linear cases first turn raw child sizes into offered sizes, then place them
 * along one axis; grid cases go straight from a cell count and options to positions. Results are
 * insets from the left or top edge, so larger y values lie further down.
 */
#include "engine/ui/LayoutMath.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Runs the step that must come before LayoutAlongAxis, deciding per child what size it offers
// under the control and expand flags. The vector is taken by value, so the shared kThree table
// stays unchanged between cases.
std::vector<AxisChild> Offered(std::vector<AxisChild> in, bool control, bool expand) {
    for (AxisChild& c : in) {
        c = OfferedSizes(c, control, expand);
    }
    return in;
}

struct LinearCase {
    // Becomes part of the gtest name through the lambda at the end of the table, so it must be
    // unique there and made of letters and digits without spaces.
    const char* name;
    AxisOptions options;
    bool expand;
    std::vector<AxisChild> children;
    // One slot per child, in child order: inset from the start edge, then size.
    std::vector<AxisSlot> expected;
};

class LinearTable : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearTable, PlacesChildren) {
    const LinearCase& c = GetParam();
    auto slots = LayoutAlongAxis(Offered(c.children, c.options.controlSize, c.expand), c.options);
    // An assert rather than an expect, because the loop indexes both vectors and a length mismatch
    // would read past the shorter one.
    ASSERT_EQ(slots.size(), c.expected.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_FLOAT_EQ(slots[i].inset, c.expected[i].inset) << i;
        EXPECT_FLOAT_EQ(slots[i].size, c.expected[i].size) << i;
    }
}

// Three children offering preferred 100, 50, 150 (current sizes 40, 40, 40) in a 500 row.
const std::vector<AxisChild> kThree = {{0, 100, 0, 40}, {0, 50, 0, 40}, {0, 150, 0, 40}};
// Left, right, top, bottom: axis 0 loses 30 and axis 1 loses 10. The cross-axis cases therefore
// have 300 - 10 = 290 to work with; a middle child of 100 starts at 5 + 95 = 100, and a bottom
// child of 40 starts at 300 - 5 - 40 = 255.
const Padding kPad{10, 20, 5, 5};

// The row's inner length is 500 - 30 = 470. Controlled children need 300 plus two gaps of 10,
// leaving 150 spare: centring starts at 10 + 75 = 85, expanding adds 50 to each child.
// Uncontrolled children stay at 40, so right alignment starts at 480 - 140 = 340, while expanded
// cells are (470 - 20) / 3 = 150 wide and centre a child 55 in. In the shrinking case 160 covers
// both minimums of 50 and 60 of the further 100 wanted, so each child gets 50 + 0.6 * 50 = 80.
INSTANTIATE_TEST_SUITE_P(
    Groups, LinearTable,
    ::testing::Values(LinearCase{"ControlledPacked",
                                 {500, kPad, 0, 10, TextAnchor::UpperLeft, true, false, true},
                                 false,
                                 kThree,
                                 {{10, 100}, {120, 50}, {180, 150}}},
                      LinearCase{"ControlledCentred",
                                 {500, kPad, 0, 10, TextAnchor::UpperCenter, true, false, true},
                                 false,
                                 kThree,
                                 {{85, 100}, {195, 50}, {255, 150}}},
                      LinearCase{"ControlledExpanded",
                                 {500, kPad, 0, 10, TextAnchor::UpperLeft, true, false, true},
                                 true,
                                 kThree,
                                 {{10, 150}, {170, 100}, {280, 200}}},
                      LinearCase{"KeepsOwnSizes",
                                 {500, kPad, 0, 10, TextAnchor::UpperRight, false, false, true},
                                 false,
                                 kThree,
                                 {{340, 40}, {390, 40}, {440, 40}}},
                      LinearCase{"OwnSizesInExpandedCells",
                                 {500, kPad, 0, 10, TextAnchor::UpperCenter, false, false, true},
                                 true,
                                 kThree,
                                 {{65, 40}, {225, 40}, {385, 40}}},
                      LinearCase{"ShrinksTowardMinimum",
                                 {160, {}, 0, 0, TextAnchor::UpperLeft, true, false, true},
                                 false,
                                 {{50, 100, 0, 0}, {50, 100, 0, 0}},
                                 {{0, 80}, {80, 80}}},
                      LinearCase{"CrossAxisControlled",
                                 {300, kPad, 1, 0, TextAnchor::MiddleLeft, true, false, false},
                                 false,
                                 {{0, 100, 0, 40}},
                                 {{100, 100}}},
                      LinearCase{"CrossAxisExpanded",
                                 {300, kPad, 1, 0, TextAnchor::MiddleLeft, true, false, false},
                                 true,
                                 {{0, 100, 0, 40}},
                                 {{5, 290}}},
                      LinearCase{"CrossAxisOwnSizeBottom",
                                 {300, kPad, 1, 0, TextAnchor::LowerLeft, false, false, false},
                                 false,
                                 {{0, 100, 0, 40}},
                                 {{255, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutMath, PreferredSizeSumsOnMainAxisAndMaxesAcross) {
    AxisOptions main{0, kPad, 0, 10, TextAnchor::UpperLeft, true, false, true};
    // Horizontal padding, the three preferred sizes, and two gaps; spacing counts between
    // children, not after the last.
    EXPECT_FLOAT_EQ(PreferredAlongAxis(kThree, main), 30 + 300 + 20);
    AxisOptions cross{0, kPad, 1, 10, TextAnchor::UpperLeft, true, false, false};
    // Across the axis the largest child decides, so spacing plays no part even though it is set to
    // 10.
    EXPECT_FLOAT_EQ(PreferredAlongAxis(kThree, cross), 10 + 150);
}

struct GridCase {
    const char* name;
    GridOptions options;
    int count;
    std::vector<Vec2f> expected;
};

class GridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTable, PlacesCells) {
    const GridCase& c = GetParam();
    auto cells = LayoutGrid(c.count, c.options);
    ASSERT_EQ(cells.size(), c.expected.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FLOAT_EQ(cells[i].x, c.expected[i].x) << i;
        EXPECT_FLOAT_EQ(cells[i].y, c.expected[i].y) << i;
    }
}

// Shared setup: 350 x 300 with padding 10 leaves 330 x 280 inside, and cells of 100 with gaps of
// 10 step by 110. Flexible cases pass 0 for n, as the width then decides the column count.
GridOptions Grid(GridConstraint constraint, int n, TextAnchor align, GridAxis axis = GridAxis::Horizontal,
                 GridCorner corner = GridCorner::UpperLeft) {
    GridOptions o;
    o.size = {350, 300};
    o.padding = {10, 10, 10, 10};
    o.cellSize = {100, 100};
    o.spacing = {10, 10};
    o.constraint = constraint;
    o.constraintCount = n;
    o.childAlignment = align;
    o.startAxis = axis;
    o.startCorner = corner;
    return o;
}

// Three columns take 320 of the 330 available, so the fourth flexible cell wraps to y = 10 + 110 =
// 120. Two columns take 210, and centring adds half of the spare 120 to the left padding, giving
// 70. The upper-right corner reverses the filling order within the block, but the block itself
// stays at the upper left because alignment is separate.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridTable,
    ::testing::Values(GridCase{"FlexibleFillsRows",
                               Grid(GridConstraint::Flexible, 0, TextAnchor::UpperLeft),
                               4,
                               {{10, 10}, {120, 10}, {230, 10}, {10, 120}}},
                      GridCase{"TwoColumnsCentred",
                               Grid(GridConstraint::FixedColumnCount, 2, TextAnchor::UpperCenter),
                               3,
                               {{70, 10}, {180, 10}, {70, 120}}},
                      GridCase{
                          "VerticalFirst",
                          Grid(GridConstraint::FixedRowCount, 2, TextAnchor::UpperLeft, GridAxis::Vertical),
                          3,
                          {{10, 10}, {10, 120}, {120, 10}}},
                      GridCase{"FromUpperRight",
                               Grid(GridConstraint::FixedColumnCount, 2, TextAnchor::UpperLeft,
                                    GridAxis::Horizontal, GridCorner::UpperRight),
                               2,
                               {{120, 10}, {10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Five cells in two columns need three rows: 2 * 100 + 10 = 210 wide and 3 * 100 + 2 * 10 = 320
// high, plus 20 of padding each way.
TEST(LayoutMath, GridPreferredSize) {
    Vec2f size = GridPreferredSize(5, Grid(GridConstraint::FixedColumnCount, 2, TextAnchor::UpperLeft));
    EXPECT_FLOAT_EQ(size.x, 20 + 210);
    EXPECT_FLOAT_EQ(size.y, 20 + 320);
}

}  // namespace
}  // namespace engine::ui

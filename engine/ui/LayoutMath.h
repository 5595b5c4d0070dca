#pragma once
// Layout-group arithmetic on plain numbers: where each child of a horizontal, vertical or grid group
// goes, as an inset from the group's left edge (x) or top edge (y) and a size.
#include <vector>

#include "engine/render/raster/Text.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

// Fraction of the free space placed before the content: x from the left, y from the top.
float AlignmentOnAxis(TextAnchor anchor, int axis);

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float Start(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

// One child's sizes on one axis; `current` is its present size (used when the group does not size it).
struct AxisChild {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    float current = 0.0f;
};

struct AxisSlot {
    float inset = 0.0f;
    float size = 0.0f;
};

struct AxisOptions {
    float size = 0.0f;  // the group's own size on this axis
    Padding padding;
    int axis = 0;
    float spacing = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool controlSize = false;
    bool forceExpand = false;
    bool mainAxis = true;  // children are stacked on this axis
};

// The sizes a child offers on an axis, given whether the group sizes it and expands it.
AxisChild OfferedSizes(AxisChild element, bool controlSize, bool forceExpand);

// Slots for children whose sizes OfferedSizes already shaped.
std::vector<AxisSlot> LayoutAlongAxis(const std::vector<AxisChild>& children, const AxisOptions& options);

// The group's own preferred size on the axis.
float PreferredAlongAxis(const std::vector<AxisChild>& children, const AxisOptions& options);

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridOptions {
    Vec2f size;  // the group's own size
    Padding padding;
    Vec2f cellSize{100.0f, 100.0f};
    Vec2f spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

// Inset of each cell's upper-left corner from the group's left and top edges; cells are cellSize big.
std::vector<Vec2f> LayoutGrid(int count, const GridOptions& options);
Vec2f GridPreferredSize(int count, const GridOptions& options);

}  // namespace engine::ui

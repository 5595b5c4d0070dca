/*
 * Computes child positions and group sizes from values alone, with no access to the scene and no
 * state between calls. For rows and columns, OfferedSizes first shapes the children, then
 * PreferredAlongAxis measures them or LayoutAlongAxis assigns slots. For grids, CellCounts decides
 * how many cells fit, LayoutGrid places them, and GridPreferredSize reports the size wanted.
 * Insets grow rightwards and downwards from the upper-left corner.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// With size 100, no padding and 60 required, centring gives a surplus of 40 and a start of 20. The
// surplus may be negative: 120 required gives a start of -10, so the content overhangs both sides
// equally.
float StartOffset(const AxisOptions& o, float requiredWithoutPadding) {
    float surplus = o.size - (requiredWithoutPadding + o.padding.Total(o.axis));
    return o.padding.Start(o.axis) + surplus * AlignmentOnAxis(o.alignment, o.axis);
}

float Get(Vec2f v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

float AlignmentOnAxis(TextAnchor anchor, int axis) {
    // Depends on the anchors being numbered row by row, three to a row, from the upper left. Index
    // 5 gives column 2 and row 1, hence 1.0 on x and 0.5 on y.
    int index = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

AxisChild OfferedSizes(AxisChild element, bool controlSize, bool forceExpand) {
    AxisChild out = element;
    // A child the group does not size is pinned to its current size, so it cannot shrink or grow
    // by itself. Forced expansion below can still widen its slot, inside which the child is then
    // aligned.
    if (!controlSize) {
        out.min = element.current;
        out.preferred = element.current;
        out.flexible = 0.0f;
    } else {
        // Keeps preferred at or above min, so the blend between them in LayoutAlongAxis never runs
        // backwards.
        out.preferred = std::max(element.min, element.preferred);
    }
    if (forceExpand) {
        out.flexible = std::max(out.flexible, 1.0f);
    }
    return out;
}

float PreferredAlongAxis(const std::vector<AxisChild>& children, const AxisOptions& o) {
    float total = 0.0f;
    for (const AxisChild& c : children) {
        // Stacked children add up, side-by-side ones need only the largest. Sizes 30 and 50 with
        // spacing 10 and total padding 20 give 110 on the main axis and 70 across it.
        total = o.mainAxis ? total + c.preferred : std::max(total, c.preferred);
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (o.mainAxis && children.size() > 1) {
        total += o.spacing * static_cast<float>(children.size() - 1);
    }
    return total + o.padding.Total(o.axis);
}

std::vector<AxisSlot> LayoutAlongAxis(const std::vector<AxisChild>& children, const AxisOptions& o) {
    std::vector<AxisSlot> slots;
    slots.reserve(children.size());
    float alignment = AlignmentOnAxis(o.alignment, o.axis);
    if (!o.mainAxis) {
        float inner = o.size - o.padding.Total(o.axis);
        for (const AxisChild& c : children) {
            float upper = c.flexible > 0.0f ? o.size : c.preferred;
            // std::clamp requires its lower bound not to exceed the upper, which the inner max
            // guarantees even if the group is smaller than the child's minimum. With inner 100,
            // min 20 and preferred 40 the child gets 40, or 100 if it is flexible in a group at
            // least that large.
            float required = std::clamp(inner, c.min, std::max(c.min, upper));
            float start = StartOffset(o, required);
            if (o.controlSize) {
                slots.push_back({start, required});
            } else {
                // The child keeps its size and is aligned within its slot: 100 required and 40
                // current, centred, moves it in by 30.
                slots.push_back({start + (required - c.current) * alignment, c.current});
            }
        }
        return slots;
    }
    float totalMin = o.padding.Total(o.axis);
    float totalPreferred = totalMin;
    float totalFlexible = 0.0f;
    for (const AxisChild& c : children) {
        totalMin += c.min;
        totalPreferred += c.preferred;
        totalFlexible += c.flexible;
    }
    if (children.size() > 1) {
        float gaps = o.spacing * static_cast<float>(children.size() - 1);
        totalMin += gaps;
        totalPreferred += gaps;
    }
    float pos = o.padding.Start(o.axis);
    float flexibleMultiplier = 0.0f;
    float surplus = o.size - totalPreferred;
    if (surplus > 0.0f) {
        // Without flexible children the surplus shifts the whole run according to the alignment.
        // Otherwise it is shared by weight: a surplus of 60 over weights 1 and 2 adds 20 and 40,
        // and the run starts at the padding.
        if (totalFlexible == 0.0f) {
            pos = StartOffset(o, totalPreferred - o.padding.Total(o.axis));
        } else {
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 1.0f;
    // When space is short, children shrink together from preferred towards min. Totals of 100 and
    // 200 in a group of 150 give 0.5. Below the minimum total the factor stays at 0 and the
    // children overflow. Equal totals skip the division by zero and leave the factor at 1.
    if (totalPreferred > totalMin) {
        minMaxLerp = std::clamp((o.size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (const AxisChild& c : children) {
        float size = c.min + (c.preferred - c.min) * minMaxLerp + c.flexible * flexibleMultiplier;
        if (o.controlSize) {
            slots.push_back({pos, size});
        } else {
            slots.push_back({pos + (size - c.current) * alignment, c.current});
        }
        // Advances by the slot's size, not the child's own, so a child smaller than its slot does
        // not pull the next one closer.
        pos += size + o.spacing;
    }
    return slots;
}

namespace {

struct GridCounts {
    int x = 1;
    int y = 1;
};

GridCounts CellCounts(int count, const GridOptions& o) {
    GridCounts cells;
    if (o.constraint == GridConstraint::FixedColumnCount) {
        cells.x = std::max(1, o.constraintCount);
        // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        cells.y = std::max(1, (count + cells.x - 1) / cells.x);
    } else if (o.constraint == GridConstraint::FixedRowCount) {
        cells.y = std::max(1, o.constraintCount);
        cells.x = std::max(1, (count + cells.y - 1) / cells.y);
    } else {
        float width = o.size.x - o.padding.Total(0);
        float height = o.size.y - o.padding.Total(1);
        // A cell plus spacing that is not positive cannot be divided by, so the count then stays
        // at 1.
        if (o.cellSize.x + o.spacing.x > 0.0f) {
            // There is one gap fewer than cells, so one extra spacing evens out the division:
            // width 320, cell 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding
            // error from losing a cell that just fits.
            cells.x = std::max(1, static_cast<int>(std::floor((width + o.spacing.x + 0.001f) /
                                                              (o.cellSize.x + o.spacing.x))));
        }
        if (o.cellSize.y + o.spacing.y > 0.0f) {
            cells.y = std::max(1, static_cast<int>(std::floor((height + o.spacing.y + 0.001f) /
                                                              (o.cellSize.y + o.spacing.y))));
        }
    }
    return cells;
}

}  // namespace

std::vector<Vec2f> LayoutGrid(int count, const GridOptions& o) {
    std::vector<Vec2f> cells;
    if (count <= 0) {
        return cells;
    }
    GridCounts counts = CellCounts(count, o);
    // The actual counts cover cells in use, not those that could fit, so alignment works on the
    // visible block. Five children with room for 4 by 3, filled by rows, use 4 by 2.
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (o.startAxis == GridAxis::Horizontal) {
        perMainAxis = counts.x;
        actualX = std::clamp(counts.x, 1, count);
        actualY = std::clamp(counts.y, 1, (count + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = counts.y;
        actualY = std::clamp(counts.y, 1, count);
        actualX = std::clamp(counts.x, 1, (count + perMainAxis - 1) / perMainAxis);
    }
    Vec2f required{actualX * o.cellSize.x + (actualX - 1) * o.spacing.x,
                   actualY * o.cellSize.y + (actualY - 1) * o.spacing.y};
    Vec2f start;
    for (int axis = 0; axis < 2; ++axis) {
        float surplus = Get(o.size, axis) - (Get(required, axis) + o.padding.Total(axis));
        float offset = o.padding.Start(axis) + surplus * AlignmentOnAxis(o.childAlignment, axis);
        (axis == 0 ? start.x : start.y) = offset;
    }
    bool fromRight = o.startCorner == GridCorner::UpperRight || o.startCorner == GridCorner::LowerRight;
    bool fromBottom = o.startCorner == GridCorner::LowerLeft || o.startCorner == GridCorner::LowerRight;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Along the start axis the index wraps, across it the index steps: child 5 with 4 per row
        // lands in column 1, row 1.
        int px = o.startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int py = o.startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the used columns, so with 4 of them column 0 becomes column 3; the block
        // itself stays where the alignment put it.
        if (fromRight) {
            px = actualX - 1 - px;
        }
        if (fromBottom) {
            py = actualY - 1 - py;
        }
        cells.push_back({start.x + (o.cellSize.x + o.spacing.x) * static_cast<float>(px),
                         start.y + (o.cellSize.y + o.spacing.y) * static_cast<float>(py)});
    }
    return cells;
}

Vec2f GridPreferredSize(int count, const GridOptions& o) {
    int columns = 1;
    if (o.constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, o.constraintCount);
    } else if (o.constraint == GridConstraint::FixedRowCount) {
        columns = std::max(1, (count + o.constraintCount - 1) / std::max(1, o.constraintCount));
    } else {
        // A flexible grid wishes for a roughly square shape: 7 children give a root of about 2.65,
        // so 3 columns.
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    int rows = std::max(1, (count + columns - 1) / columns);
    if (o.constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, o.constraintCount);
    } else if (o.constraint == GridConstraint::Flexible) {
        // The rows follow the columns that fit the group's present width, not the square guess
        // above. The height wish is therefore meaningful only once the width has been set.
        rows = std::max(1, (count + CellCounts(count, o).x - 1) / CellCounts(count, o).x);
    }
    // Each cell was counted with a gap after it, so the last gap is taken off again.
    return {o.padding.Total(0) + (o.cellSize.x + o.spacing.x) * static_cast<float>(columns) - o.spacing.x,
            o.padding.Total(1) + (o.cellSize.y + o.spacing.y) * static_cast<float>(rows) - o.spacing.y};
}

}  // namespace engine::ui

/*
 * Connects scene objects to the plain-number layout arithmetic. A group collects its participating
 * children, packs its fields into options, lets the arithmetic compute insets, and writes them
 * back through SetInsetAndSizeFromParentEdge. Results are matched to children by index, so the
 * child list must keep its order within a call. Sizes are read afresh on each call, which lets the
 * y pass see widths the x pass has just written.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void LayoutGroup::OnAttached() {
    // The returned reference is dropped; the call matters because it makes the object use a
    // RectTransform as soon as the group is attached.
    RectOf(sceneObject());
}

RectTransform& LayoutGroup::rectTransform() const {
    return RectOf(sceneObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : sceneObject().children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        // A child with a plain transform has no rectangle to place. It is skipped whole: its own
        // children are not pulled into this group.
        auto* rt = dynamic_cast<RectTransform*>(&child->transform());
        if (rt == nullptr) {
            continue;
        }
        const LayoutElement* e = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement loses its say, so its ignoreLayout flag no longer takes the
        // child out.
        if (e && e->enabled() && e->ignoreLayout) {
            continue;
        }
        out.push_back(rt);
    }
    return out;
}

AxisOptions LinearLayoutGroup::Options(int axis) const {
    AxisOptions o;
    o.size = Get(rectTransform().rect().size(), axis);
    o.padding = padding;
    o.axis = axis;
    o.spacing = spacing;
    o.alignment = childAlignment;
    o.controlSize = axis == 0 ? childControlWidth : childControlHeight;
    o.forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True for a column on y and for a row on x; on the other axis the children overlap in extent
    // rather than stack.
    o.mainAxis = (axis == 1) == vertical_;
    return o;
}

// The result runs parallel to the given children, which SetLayout depends on when it pairs slots
// with transforms.
std::vector<AxisChild> LinearLayoutGroup::Children(int axis,
                                                   const std::vector<RectTransform*>& children) const {
    AxisOptions o = Options(axis);
    std::vector<AxisChild> out;
    out.reserve(children.size());
    for (RectTransform* rt : children) {
        AxisChild c;
        c.min = LayoutUtility::MinSize(*rt, axis);
        c.preferred = LayoutUtility::PreferredSize(*rt, axis);
        c.flexible = LayoutUtility::FlexibleSize(*rt, axis);
        c.current = Get(rt->rect().size(), axis);
        out.push_back(OfferedSizes(c, o.controlSize, o.forceExpand));
    }
    return out;
}

float LinearLayoutGroup::preferredSize(int axis) const {
    return PreferredAlongAxis(Children(axis, LayoutChildren()), Options(axis));
}

float LinearLayoutGroup::minSize(int axis) const {
    std::vector<AxisChild> children = Children(axis, LayoutChildren());
    // Putting the minimum in place of the preferred size lets the same sum, spacing and padding
    // included, yield the group's minimum. Children the group does not size have both equal to
    // their current size already.
    for (AxisChild& c : children) {
        c.preferred = c.min;
    }
    return PreferredAlongAxis(children, Options(axis));
}

void LinearLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    std::vector<AxisSlot> slots = LayoutAlongAxis(Children(axis, children), Options(axis));
    // Slots are insets from the left or top, so these edges must match. The call also re-anchors
    // the child to that edge on this axis.
    RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->SetInsetAndSizeFromParentEdge(edge, slots[i].inset, slots[i].size);
    }
}

GridOptions GridLayoutGroup::Options() const {
    GridOptions o;
    o.size = rectTransform().rect().size();
    o.padding = padding;
    o.cellSize = cellSize;
    o.spacing = spacing;
    o.startCorner = startCorner;
    o.startAxis = startAxis;
    o.childAlignment = childAlignment;
    o.constraint = constraint;
    o.constraintCount = constraintCount;
    return o;
}

float GridLayoutGroup::preferredSize(int axis) const {
    // Only the number of children counts; their own size wishes play no part in a grid.
    return Get(GridPreferredSize(static_cast<int>(LayoutChildren().size()), Options()), axis);
}

void GridLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    std::vector<Vector2> cells = LayoutGrid(static_cast<int>(children.size()), Options());
    RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The grid is computed for both axes on each pass, but only the requested one is written.
        children[i]->SetInsetAndSizeFromParentEdge(edge, Get(cells[i], axis), Get(cellSize, axis));
    }
}

}  // namespace engine::ui

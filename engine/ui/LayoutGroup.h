#pragma once
// Layout groups: they place (and optionally size) their active children in a row, a column or a grid
// when the layout is rebuilt.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Behaviour {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own wish on an axis (0 = x, 1 = y), from its children.
    virtual float preferredSize(int axis) const = 0;
    virtual float minSize(int axis) const { return preferredSize(axis); }
    // Places the children on one axis; the rebuild calls x first, then y.
    virtual void SetLayout(int axis) = 0;

    // Active children that take part in the layout, in child order.
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& rectTransform() const;

protected:
    void OnAttached() override;
};

// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    float preferredSize(int axis) const override;
    float minSize(int axis) const override;
    void SetLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    AxisOptions Options(int axis) const;
    std::vector<AxisChild> Children(int axis, const std::vector<RectTransform*>& children) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    float preferredSize(int axis) const override;
    void SetLayout(int axis) override;

private:
    GridOptions Options() const;
};

}  // namespace engine::ui

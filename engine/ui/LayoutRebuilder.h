#pragma once
// Layout rebuilds and the sizes elements ask of layouts. A rebuild runs the fitters and groups of a
// subtree, widths first (top down), then heights, so a height may depend on a width just set.
namespace engine::ui {

class RectTransform;

struct LayoutUtility {
    static float MinSize(const RectTransform& rt, int axis);
    static float PreferredSize(const RectTransform& rt, int axis);
    static float FlexibleSize(const RectTransform& rt, int axis);
};

struct LayoutRebuilder {
    // Lays the subtree out now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine::ui

#pragma once
// Rectangle-transform arithmetic: where a rectangle with anchors, pivot, anchored position and size
// delta sits inside its parent's rectangle, and the inverse settings a layout writes.
#include "engine/ui/UiTypes.h"

namespace engine::ui {

struct RectSettings {
    Vec2f anchorMin{0.5f, 0.5f};
    Vec2f anchorMax{0.5f, 0.5f};
    Vec2f anchoredPosition{};
    Vec2f sizeDelta{100.0f, 100.0f};
    Vec2f pivot{0.5f, 0.5f};
};

struct RectPlacement {
    Vec2f pivotInParent;  // the pivot's position relative to the parent's pivot
    RectF local;          // the rectangle relative to its own pivot
};

enum class RectEdge { Left, Right, Top, Bottom };

// parentLocal is the parent's rectangle relative to the parent's own pivot.
RectPlacement PlaceRect(const RectF& parentLocal, const RectSettings& s);

// Size of the anchor span inside a parent of the given size.
Vec2f AnchorSpan(Vec2f parentSize, const RectSettings& s);

// The size delta that gives the rectangle `size` on one axis (0 = x, 1 = y) with its current anchors.
void SetSizeWithCurrentAnchors(RectSettings& s, Vec2f parentSize, int axis, float size);

// Anchors the rectangle to one parent edge on that edge's axis, `inset` from it, `size` long.
void SetInsetAndSizeFromParentEdge(RectSettings& s, RectEdge edge, float inset, float size);

// Offsets of the lower-left and upper-right corners from their anchors.
Vec2f OffsetMin(const RectSettings& s);
Vec2f OffsetMax(const RectSettings& s);
void SetOffsetMin(RectSettings& s, Vec2f value);
void SetOffsetMax(RectSettings& s, Vec2f value);

// Canvas scale factor for a screen against a reference resolution; match 0 follows the width,
// 1 the height, between them a logarithmic blend.
float CanvasScaleFactor(Vec2f screen, Vec2f reference, float match);

}  // namespace engine::ui

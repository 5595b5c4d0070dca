#pragma once
// Placement of a UI element: anchors in its parent's rectangle, pivot, anchored position and size delta.
// Rectangles are computed from the canvas down on every read, so they are never stale and never zero
// just because nothing has been drawn yet.
#include "engine/core/Transform.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return s_.anchorMin; }
    Vector2 anchorMax() const { return s_.anchorMax; }
    Vector2 anchoredPosition() const { return s_.anchoredPosition; }
    // A root canvas reports its size here, as the canvas drives its own rectangle.
    Vector2 sizeDelta() const;
    Vector2 pivot() const { return s_.pivot; }
    Vector2 offsetMin() const { return OffsetMin(s_); }
    Vector2 offsetMax() const { return OffsetMax(s_); }
    const RectSettings& settings() const { return s_; }

    void SetAnchorMin(Vector2 v) { s_.anchorMin = v; }
    void SetAnchorMax(Vector2 v) { s_.anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        s_.anchorMin = min;
        s_.anchorMax = max;
    }
    void SetAnchoredPosition(Vector2 v) { s_.anchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { s_.sizeDelta = v; }
    void SetPivot(Vector2 v) { s_.pivot = v; }
    void SetOffsetMin(Vector2 v) { ui::SetOffsetMin(s_, v); }
    void SetOffsetMax(Vector2 v) { ui::SetOffsetMax(s_, v); }
    void SetSettings(const RectSettings& s) { s_ = s; }
    // Stretches over the whole parent (anchors 0..1, no margins).
    void Stretch();

    // Size on one axis (0 = x, 1 = y) with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle relative to the own pivot, in own units (unscaled).
    Rect rect() const;
    // The rectangle in the root canvas's units (origin at the canvas centre, y up), scales applied.
    Rect canvasRect() const;
    // The pivot's position in root canvas units and the scale accumulated down to this element.
    Vector2 canvasPivot() const;
    Vector2 canvasScale() const;

    RectTransform* parentRect() const;
    // The canvas whose space this element lives in: the nearest root canvas above (or on) it.
    Canvas* rootCanvas() const;

private:
    struct Frame {
        Vector2 pivot;
        Vector2 scale;
        Rect local;
    };
    Frame ComputeFrame() const;
    bool IsCanvasRoot() const;
    Rect ParentLocalRect() const;

    RectSettings s_;
};

// The element's rectangle transform (made when the object still has a plain transform).
RectTransform& RectOf(SceneObject& object);

}  // namespace engine::ui

/*
 * Sizes a rectangle from its layout wishes, one axis per call, or from an aspect ratio. The ratio
 * modes derive one side from the other, or fit the rectangle inside or around its parent.
 */
#include "engine/ui/Fitters.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rt = RectOf(sceneObject());
    float size =
        mode == FitMode::MinSize ? LayoutUtility::MinSize(rt, axis) : LayoutUtility::PreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis, size);
}

void AspectRatioFitter::SetLayout() {
    // A ratio of zero or less leaves the rectangle alone, which also keeps the divisions below
    // valid.
    if (aspectMode == AspectMode::None || aspectRatio <= 0.0f) {
        return;
    }
    RectTransform& rt = RectOf(sceneObject());
    Rect own = rt.rect();
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight:
            rt.SetSizeWithCurrentAnchors(1, own.width / aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            rt.SetSizeWithCurrentAnchors(0, own.height * aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rt.parentRect();
            Rect p = parent ? parent->rect() : Rect(0, 0, 1080, 1920);
            Vector2 size{p.width, p.width / aspectRatio};
            bool tooTall = size.y > p.height;
            // The first candidate takes the parent's full width. Fitting switches to full height
            // if that is too tall, enveloping if it is not. For a 1080 x 1920 parent and ratio 1,
            // the candidate is 1080 x 1080: fitting keeps it, enveloping takes 1920 x 1920.
            if ((aspectMode == AspectMode::FitInParent) == tooTall) {
                size = {p.height * aspectRatio, p.height};
            }
            rt.SetAnchors({0, 0}, {1, 1});
            rt.SetAnchoredPosition({0, 0});
            // With the anchors on the parent's corners, the delta is the difference from the
            // parent's size: 1920 x 1920 in 1080 x 1920 gives (840, 0).
            rt.SetSizeDelta({size.x - p.width, size.y - p.height});
            break;
        }
        case AspectMode::None:
            break;
    }
}

}  // namespace engine::ui

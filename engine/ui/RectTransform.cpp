/*
 * Resolves an element's rectangle by walking up its parents each time it is asked, so a change to
 * an ancestor shows at the next read. rect() gives the rectangle around the element's own pivot,
 * while ComputeFrame also accumulates position and scale for the canvas-space getters. A root
 * canvas ends the walk with the size its Canvas reports. The setters only edit the stored
 * settings.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Elements outside any canvas lay out against the reference screen.
constexpr Rect kReferenceRect{-540.0f, -960.0f, 1080.0f, 1920.0f};

}  // namespace

RectTransform& RectOf(SceneObject& object) {
    return object.UseTransform<RectTransform>();
}

// With full anchors and a zero delta the rectangle matches its parent's for whatever pivot is set,
// so the pivot is left alone.
void RectTransform::Stretch() {
    s_.anchorMin = {0.0f, 0.0f};
    s_.anchorMax = {1.0f, 1.0f};
    s_.anchoredPosition = {0.0f, 0.0f};
    s_.sizeDelta = {0.0f, 0.0f};
}

Vector2 RectTransform::sizeDelta() const {
    // The Canvas decides a root's size, so the stored delta does not apply to it.
    if (IsCanvasRoot()) {
        return GetComponent<Canvas>()->size();
    }
    return s_.sizeDelta;
}

RectTransform* RectTransform::parentRect() const {
    // A plain transform between two UI elements (an empty holder) passes its parent's rectangle through.
    for (Transform* p = parent(); p; p = p->parent()) {
        if (auto* r = dynamic_cast<RectTransform*>(p)) {
            return r;
        }
    }
    return nullptr;
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas that is not a root is placed by its anchors like other elements.
    return canvas != nullptr && canvas->isRootCanvas();
}

Canvas* RectTransform::rootCanvas() const {
    // Starts at this element itself and climbs past nested canvases until a root one turns up.
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (Canvas* c = r->GetComponent<Canvas>(); c && c->isRootCanvas()) {
            return c;
        }
    }
    return nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    if (const RectTransform* p = parentRect()) {
        return p->rect();
    }
    return kReferenceRect;
}

Rect RectTransform::rect() const {
    if (IsCanvasRoot()) {
        Vector2 size = GetComponent<Canvas>()->size();
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    return PlaceRect(ParentLocalRect(), s_).local;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const RectTransform* p = parentRect();
    if (IsCanvasRoot() || p == nullptr) {
        // Canvas space has its origin at the root's pivot and a scale of 1; the root's own local
        // scale is left out.
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, rect()};
    }
    Frame parent = p->ComputeFrame();
    RectPlacement place = PlaceRect(parent.local, s_);
    Vector3 own = localScale();
    // The offset from the parent's pivot is in the parent's unscaled units, so it takes the
    // parent's scale only. A parent pivot at 10 with scale 2 and an offset of 30 gives 70. The
    // element's own scale affects its rectangle and its descendants, not its pivot.
    return {{parent.pivot.x + place.pivotInParent.x * parent.scale.x,
             parent.pivot.y + place.pivotInParent.y * parent.scale.y},
            {parent.scale.x * own.x, parent.scale.y * own.y},
            place.local};
}

Rect RectTransform::canvasRect() const {
    Frame f = ComputeFrame();
    float x0 = f.pivot.x + f.local.x * f.scale.x;
    float x1 = f.pivot.x + f.local.xMax() * f.scale.x;
    float y0 = f.pivot.y + f.local.y * f.scale.y;
    float y1 = f.pivot.y + f.local.yMax() * f.scale.y;
    // A negative scale swaps the edges: local 0 to 40 at scale -1 runs from 0 to -40. Sorting them
    // keeps width and height from going negative.
    return Rect::MinMax(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

Vector2 RectTransform::canvasPivot() const {
    return ComputeFrame().pivot;
}
Vector2 RectTransform::canvasScale() const {
    return ComputeFrame().scale;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentLocalRect();
    // The ui:: prefix is required, because the member of the same name hides the free function.
    // The delta is solved for the parent's present size, so with spread anchors a later parent
    // resize changes the result.
    ui::SetSizeWithCurrentAnchors(s_, {parent.width, parent.height}, axis, size);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    ui::SetInsetAndSizeFromParentEdge(s_, edge, inset, size);
}

}  // namespace engine::ui

/*
 * Runs a layout rebuild and answers what size an element wants. Layout works from the top down,
 * settling an object's own rectangle before its children are visited. Size queries travel the
 * other way: a group asks LayoutUtility about its children, which may ask nested groups in turn.
 * Those answers are recomputed on each query.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

const LayoutElement* ElementOf(const RectTransform& rt) {
    const LayoutElement* e = rt.GetComponent<LayoutElement>();
    // A disabled element counts as absent, so all three size queries fall back as if it were not
    // there.
    return e && e->enabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const SceneObject& o) {
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
        if (g->enabled()) {
            return g;
        }
    }
    return nullptr;
}

// What the element's own group or graphics ask for; 0 when nothing does.
float OwnPreferred(const RectTransform& rt, int axis) {
    // An enabled group takes precedence over graphics on the same object, even if a graphic would
    // ask for more.
    if (const LayoutGroup* g = GroupOf(rt.sceneObject())) {
        return g->preferredSize(axis);
    }
    float best = 0.0f;
    for (Graphic* g : rt.GetComponents<Graphic>()) {
        if (g->enabled()) {
            best = std::max(best, g->preferredSize(axis));
        }
    }
    return best;
}

void Layout(SceneObject& o, int axis) {
    if (!o.activeInHierarchy()) {
        return;
    }
    // A plain transform has nothing to lay out, but UI elements below it still do, so the walk
    // carries on through it.
    if (dynamic_cast<RectTransform*>(&o.transform()) == nullptr) {
        for (const auto& child : o.children()) {
            Layout(*child, axis);
        }
        return;
    }
    // Fitters go first because they change this object's own rectangle, which the group below
    // reads when it places the children.
    for (ContentSizeFitter* f : o.GetComponents<ContentSizeFitter>()) {
        if (f->enabled()) {
            f->SetLayout(axis);
        }
    }
    // Held back to the y pass, when the widths of the whole subtree are done.
    if (axis == 1) {
        for (AspectRatioFitter* f : o.GetComponents<AspectRatioFitter>()) {
            if (f->enabled()) {
                f->SetLayout();
            }
        }
    }
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
        if (g->enabled()) {
            g->SetLayout(axis);
            // Only the first enabled group acts, the same one GroupOf picks for measuring; a
            // second would overwrite its placements.
            break;
        }
    }
    for (const auto& child : o.children()) {
        Layout(*child, axis);
    }
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform& rt, int axis) {
    const LayoutElement* e = ElementOf(rt);
    float set = e ? (axis == 0 ? e->minWidth : e->minHeight) : -1.0f;
    // Zero is a real setting here; only a negative value falls through to the group.
    if (set >= 0.0f) {
        return set;
    }
    if (const LayoutGroup* g = GroupOf(rt.sceneObject())) {
        return g->minSize(axis);
    }
    return 0.0f;
}

float LayoutUtility::PreferredSize(const RectTransform& rt, int axis) {
    const LayoutElement* e = ElementOf(rt);
    float set = e ? (axis == 0 ? e->preferredWidth : e->preferredHeight) : -1.0f;
    float own = set >= 0.0f ? set : OwnPreferred(rt, axis);
    // The minimum wins over a smaller wish: preferred 50 with minimum 80 gives 80.
    return std::max(own, MinSize(rt, axis));
}

float LayoutUtility::FlexibleSize(const RectTransform& rt, int axis) {
    const LayoutElement* e = ElementOf(rt);
    float set = e ? (axis == 0 ? e->flexibleWidth : e->flexibleHeight) : -1.0f;
    // Flexibility comes from a LayoutElement alone; a nested group does not pass on that of its
    // children.
    return set >= 0.0f ? set : 0.0f;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Layout(root.sceneObject(), 0);
    Layout(root.sceneObject(), 1);
}

}  // namespace engine::ui

/*
 * Combines the enabled groups on an object and its ancestors: alphas multiply, so 0.5 under 0.5
 * gives 0.25, and one false flag makes the result false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

GroupState GroupStateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->parentObject()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) {
                continue;
            }
            state.alpha *= g->alpha();
            state.interactable = state.interactable && g->interactable();
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
            // Only noted here, so the other groups on this same object still count before the
            // climb ends.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return state;
}

}  // namespace engine::ui

/*
 * Rests the rag at the world position recorded on creation and passes a wipe on to the spot it
 * met.
 */
#include "levels/cleaning/C_RegKithen.h"

#include "engine/core/SceneObject.h"
#include "levels/cleaning/C_MudKithen.h"

void C_RegKithen::OnCreate() {
    firstPos = transform().position();
}

void C_RegKithen::StartGame() {
    // Stopped first, so that a slide still running cannot move the rag away from firstPos again.
    StopAllRoutines();
    _activ = false;
    transform().SetPosition(firstPos);
}

void C_RegKithen::Wipe(engine::SceneObject& spot) {
    if (auto* mud = spot.GetComponent<C_MudKithen>())
        mud->Used();
}

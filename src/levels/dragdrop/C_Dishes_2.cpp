/*
 * Starts a dish at its home point, keeps it unrotated while it is handled and reports its
 * placement to the stove manager.
 */
#include "levels/dragdrop/C_Dishes_2.h"

#include "engine/math/Quaternion.h"
#include "levels/dragdrop/C_StoveMananger.h"

void C_Dishes_2::StartGame(engine::Ref<engine::SceneObject> parent) {
    firstScale = transform().localScale();
    _startPos = parent->transform().position();
    ResetHome(*parent);
    transform().SetLocalRotation(engine::Quaternion::identity());
    PopIn();
}

void C_Dishes_2::OnDragFrame() {
    transform().SetRotation(engine::Quaternion::identity());
}

void C_Dishes_2::OnHit(const engine::RaycastHit&) {
    transform().SetRotation(engine::Quaternion::identity());
}

void C_Dishes_2::OnMiss() {
    // Local here, but world rotation during the drag: a missed dish lines up with its parent, even
    // a turned one.
    transform().SetLocalRotation(engine::Quaternion::identity());
}

void C_Dishes_2::OnPlaced() {
    c_stoveMananger->AddCount();
}

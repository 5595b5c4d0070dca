/*
 * Supplies the desk item's part of the mover: its reset and pop-in, the sprite given to the target
 * at pick-up, and the report to the manager after landing.
 */
#include "levels/dragdrop/C_TableObjMover.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "levels/dragdrop/C_TableCabinetMananger.h"

void C_TableObjMover::StartGame(engine::Ref<engine::SceneObject> parent) {
    ResetHome(*parent);
    // ResetHome sets no rotation, so it is cleared here.
    transform().SetLocalRotation(engine::Quaternion::identity());
    PopIn();
}

void C_TableObjMover::OnPickUp() {
    if (mh_targetSpriteRenderer && ms_sprite)
        mh_targetSpriteRenderer->SetSprite(ms_sprite);
}

engine::Vector3 C_TableObjMover::TakeUsedTarget() {
    _pos = DragMover::TakeUsedTarget();
    return _pos;
}

void C_TableObjMover::OnPlaced() {
    c_tableCabinetMananger->AddCount();
}

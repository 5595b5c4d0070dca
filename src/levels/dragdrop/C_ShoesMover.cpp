/*
 * Pops the shoe up at its start place, sounds each release and reports the placement to the
 * manager.
 */
#include "levels/dragdrop/C_ShoesMover.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_ShoesMananger.h"

void C_ShoesMover::StartGame(engine::Ref<engine::SceneObject> parent) {
    ResetHome(*parent);
    // Clears any tilt relative to the start place before the pop-in begins.
    transform().SetLocalRotation(engine::Quaternion::identity());
    PopIn();
}

bool C_ShoesMover::TryStartRelease() {
    // Every release lands on the rack's floor first, hit or miss.
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::ShoeDrop));
    return true;
}

engine::Vector3 C_ShoesMover::TakeUsedTarget() {
    // The base class picks the target; it is stored and returned unchanged, so _pos and the
    // returned point agree.
    _pos = DragMover::TakeUsedTarget();
    return _pos;
}

void C_ShoesMover::OnPlaced() {
    c_shoesMananger->AddCount();
}

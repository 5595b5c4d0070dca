#include "levels/dragdrop/C_ToyMover.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/C_Arrows.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_SofaMananger.h"

void C_ToyMover::StartGame() {
    ResetHome(*mh_startParent);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    PopIn();
}

void C_ToyMover::ShowMarker() {
    if (C_Arrows::mc_this)
        C_Arrows::mc_this->f_ActivArrow(mh_targetParent, kArrowY, kArrowScale);
}

void C_ToyMover::HideMarker() {
    if (C_Arrows::mc_this)
        C_Arrows::mc_this->f_DiectivArrow();
}

void C_ToyMover::OnHit(const engine::RaycastHit&) {
    // Each toy lands a step above the one before it, so toys in one box never share a depth. The end keys
    // keep what earlier runs added.
    const float h = ac_usedZ.Evaluate(1.0f);
    const float d = c_sofaMananger->GetZInc();
    dragdrop::Rekey(ac_usedZ, 2, 0.75f, h + d);
    dragdrop::Rekey(ac_usedZ, 3, 1.0f, h + d);
}

void C_ToyMover::OnMiss() {
    C_SaundMananger::f_SaundLevelClick(
        Slot(dropHitAnything() ? SoundDefine::WrongItem : SoundDefine::ReturnItem));
}

void C_ToyMover::OnPlaced() {
    c_sofaMananger->AddCount();
}

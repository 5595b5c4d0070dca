/*
 * Adapts the shared mover to the bed's items, which come in two kinds: those with a c_target use
 * the mover's own marker, the others point the shared hint arrow at the basket.
 */
#include "levels/dragdrop/C_BedObjMuver.h"

#include "engine/math/Quaternion.h"
#include "game/C_Arrows.h"
#include "levels/dragdrop/C_BedMananger.h"

void C_BedObjMuver::StartGame() {
    ResetHome(*mh_parent);
    transform().SetLocalRotation(engine::Quaternion::identity());
    if (!c_target && C_Arrows::mc_this)
        C_Arrows::mc_this->f_DiectivArrow();
}

void C_BedObjMuver::ActivGame() {
    if (boxCollider)
        boxCollider->enabled = true;
    PopIn();
}

void C_BedObjMuver::Hide() {
    // Hidden by scale alone, so the object stays active; ActivGame has to switch the collider back
    // on.
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    if (boxCollider)
        boxCollider->enabled = false;
}

void C_BedObjMuver::ShowMarker() {
    if (c_target)
        DragMover::ShowMarker();
    else if (C_Arrows::mc_this)
        C_Arrows::mc_this->f_ActivArrow(mh_trashcan, kArrowY, kArrowScale);
}

void C_BedObjMuver::HideMarker() {
    if (c_target)
        DragMover::HideMarker();
    else if (C_Arrows::mc_this)
        C_Arrows::mc_this->f_DiectivArrow();
}

void C_BedObjMuver::OnPickUp() {
    // World rotation, unlike the local reset in StartGame: a held item stands upright even under a
    // turned parent.
    transform().SetRotation(engine::Quaternion::identity());
}

void C_BedObjMuver::OnPlaced() {
    c_bedMananger->AddCount(_id);
}

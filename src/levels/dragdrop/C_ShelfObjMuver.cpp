/*
 * Connects a shelf object to its queue and updates the marker's picture on pick-up.
 */
#include "levels/dragdrop/C_ShelfObjMuver.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "levels/dragdrop/C_ShelfMananger.h"

void C_ShelfObjMuver::StartGame() {
    ResetHome(*mh_parent);
}

void C_ShelfObjMuver::AcrivDishes(engine::Ref<engine::Transform> pos) {
    SlideTo(pos);
}

void C_ShelfObjMuver::OnPickUp() {
    // Renderer and sprite are both optional; if either is unset, the marker keeps the picture it
    // had.
    if (mh_targetSpriteRenderer && ms_targetSprite)
        mh_targetSpriteRenderer->SetSprite(ms_targetSprite);
}

void C_ShelfObjMuver::OnPlaced() {
    c_shelfMananger->NextProduct(_usedPos, engine::Ref<C_ShelfObjMuver>(this));
}

/*
 * Resets the product for the queue, slides it to a given slot and reports its placement.
 */
#include "levels/dragdrop/C_ProductMove.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_FridgeMananger.h"

void C_ProductMove::StartGame() {
    // The shadow is optional. Hiding it here undoes the SetActive of OnPlaced when the game is
    // started again.
    if (mh_shadow)
        mh_shadow->SetActive(false);
    ResetHome(*mh_parent);
}

void C_ProductMove::AcrivDishes(engine::Ref<engine::Transform> pos) {
    SlideTo(pos);
}

void C_ProductMove::OnPlaced() {
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::FridgeDrop));
    if (mh_shadow)
        mh_shadow->SetActive(true);
    c_fridgeMananger->NextProduct(_usedPos, engine::Ref<C_ProductMove>(this));
}

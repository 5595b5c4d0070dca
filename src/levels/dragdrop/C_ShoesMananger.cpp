/*
 * Deals the shoes and the rack's places to random spots at each start.
 */
#include "levels/dragdrop/C_ShoesMananger.h"

#include "levels/dragdrop/C_ShoesMover.h"
#include "levels/dragdrop/RandomPlaces.h"

void C_ShoesMananger::StartGame() {
    // Working copies: dealing uses them up, while the full lists stay whole for the next run.
    l_startPos = mh_startTransform;
    l_target = _targetPos;
    _count = static_cast<int>(c_shoesMover.size());
    for (const engine::Ref<C_ShoesMover>& shoe : c_shoesMover)
        shoe->StartGame(dragdrop::TakeRandom(l_startPos));
    for (const engine::Ref<engine::Transform>& place : mh_targetTransform)
        place->SetLocalPosition(dragdrop::TakeRandom(l_target));
}

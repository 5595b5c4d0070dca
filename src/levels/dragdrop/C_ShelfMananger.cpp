/*
 * Deals the loft shelf's objects into the queue and lets the shared queue code handle each placed
 * one.
 */
#include "levels/dragdrop/C_ShelfMananger.h"

#include "levels/dragdrop/C_ShelfObjMuver.h"
#include "levels/dragdrop/SlotQueue.h"

void C_ShelfMananger::StartGame() {
    dragdrop::DealQueue(c_shelfObjMuver, l_allObj, l_usedObj, mh_point, l_point,
                        &C_ShelfObjMuver::AcrivDishes);
    // Every object counts, including those still in the pile.
    _count = static_cast<int>(c_shelfObjMuver.size());
}

void C_ShelfMananger::NextProduct(engine::Ref<engine::Transform>, engine::Ref<C_ShelfObjMuver> product) {
    Placed(product, _count, l_allObj, l_usedObj, l_point, &C_ShelfObjMuver::AcrivDishes);
}

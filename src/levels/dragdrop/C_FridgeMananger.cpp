/*
 * Deals the fridge's products into the queue, passes each placed one to the shared queue code, and
 * reports the kitchen's fridge level as won when the celebration is over.
 */
#include "levels/dragdrop/C_FridgeMananger.h"

#include "engine/core/Log.h"
#include "game/C_GameMananger.h"
#include "game/C_PlayerLevelDone.h"
#include "levels/dragdrop/C_ProductMove.h"
#include "levels/dragdrop/SlotQueue.h"

void C_FridgeMananger::StartGame() {
    dragdrop::DealQueue(c_product, l_allProduct, l_usedProduct, mh_point, l_point,
                        &C_ProductMove::AcrivDishes);
    // Counts the pile as well as the products on show, so with nine products it starts at 9
    // although four are waiting in slots.
    _count = static_cast<int>(c_product.size());
}

void C_FridgeMananger::NextProduct(engine::Ref<engine::Transform>, engine::Ref<C_ProductMove> product) {
    Placed(product, _count, l_allProduct, l_usedProduct, l_point, &C_ProductMove::AcrivDishes);
}

engine::Routine C_FridgeMananger::IEWin() {
    engine::Log::Info("Fridge 1");
    const engine::RoutineHandle celebration = StartRoutine(C_PlayerLevelDone::mc_thic->IEActivAnimation());
    engine::Log::Info("Fridge 2");
    // The win is reported only after the celebration routine has finished.
    co_await celebration;
    engine::Log::Info("Fridge 3");
    C_GameMananger::f_ReturnWinLevel(static_cast<int>(RoomId::Kitchen), c_remuveHauseLevel,
                                     static_cast<int>(LevelId::Fridge));
    engine::Log::Info("Fridge 4");
}

/*
 * Deals the drying dishes into their slots, then on each placed dish either moves the queue on or
 * reports the win.
 */
#include "levels/cleaning/C_DishesPanel.h"

#include "levels/cleaning/C_DishesMananger.h"
#include "levels/cleaning/C_Dishes_1.h"
#include "levels/dragdrop/CountOff.h"
#include "levels/dragdrop/SlotQueue.h"

void C_DishesPanel::StartGame() {
    dragdrop::DealQueue(c_dishes, l_allDishes, l_usedDishes, mh_point, l_point, &C_Dishes_1::AcrivDishes);
    _count = static_cast<int>(c_dishes.size());
}

void C_DishesPanel::NextDishes(engine::Ref<engine::Transform>, engine::Ref<C_Dishes_1> dishes) {
    if (dragdrop::CountOff(_count)) {
        c_dishesMananger->Win();
        return;
    }
    dragdrop::AdvanceQueue(dishes, l_allDishes, l_usedDishes, l_point, &C_Dishes_1::AcrivDishes);
}

float C_DishesPanel::ZPos() {
    // Steps before returning: from 0 the first call gives 0.002, the second 0.004.
    _zPosDishes += kZStep;
    return _zPosDishes;
}

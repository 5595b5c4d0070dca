// The drying stage of the dishes task: clean dishes wait in four slots at the screen's edge; each placed
// one leaves its slot, the others move up and one from the hidden queue takes the last slot.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class C_DishesMananger;
class C_Dishes_1;

class C_DishesPanel : public engine::Behaviour {
public:
    static constexpr float kZStep = 0.002f;

    engine::Ref<C_DishesMananger> c_dishesMananger;
    std::vector<engine::Ref<C_Dishes_1>> c_dishes;
    std::vector<engine::Ref<engine::Transform>> mh_point;  // the four waiting slots, slot 0 first
    std::vector<engine::Ref<C_Dishes_1>> l_allDishes;      // the hidden queue
    std::vector<engine::Ref<C_Dishes_1>> l_usedDishes;     // shown dish i waits in slot i
    std::vector<engine::Ref<engine::Transform>> l_point;
    int _count = 0;            // dishes not yet on the shelf
    float _zPosDishes = 0.0f;  // grows with each placed dish that has a back part; never reset

    void StartGame();
    void NextDishes(engine::Ref<engine::Transform> pos, engine::Ref<C_Dishes_1> dishes);
    // One step nearer for the next back part; returns the new offset.
    float ZPos();
};

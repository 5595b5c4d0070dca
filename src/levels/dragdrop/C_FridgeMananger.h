// The fridge task: products wait in a four-slot queue and are dragged onto their shelves in the fridge.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "levels/dragdrop/SlotQueue.h"

class C_ProductMove;

class C_FridgeMananger : public dragdrop::QueueLevel<C_ProductMove> {
public:
    std::vector<engine::Ref<C_ProductMove>> c_product;
    std::vector<engine::Ref<engine::Transform>> mh_point;   // queue slots; the first four are used
    std::vector<engine::Ref<C_ProductMove>> l_allProduct;   // the pile
    std::vector<engine::Ref<C_ProductMove>> l_usedProduct;  // shown item i waits in slot i
    std::vector<engine::Ref<engine::Transform>> l_point;
    int _count = 0;  // products not yet placed

    void StartGame() override;
    void NextProduct(engine::Ref<engine::Transform> pos, engine::Ref<C_ProductMove> product);

protected:
    engine::Routine IEWin() override;
};

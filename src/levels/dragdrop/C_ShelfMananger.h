// The loft shelf task: objects wait in a four-slot queue and are dragged onto their places on the shelf.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "levels/dragdrop/SlotQueue.h"

class C_ShelfObjMuver;

class C_ShelfMananger : public dragdrop::QueueLevel<C_ShelfObjMuver> {
public:
    std::vector<engine::Ref<C_ShelfObjMuver>> c_shelfObjMuver;
    std::vector<engine::Ref<engine::Transform>> mh_point;  // queue slots; the first four are used
    std::vector<engine::Ref<C_ShelfObjMuver>> l_allObj;    // the pile
    std::vector<engine::Ref<C_ShelfObjMuver>> l_usedObj;   // shown item i waits in slot i
    std::vector<engine::Ref<engine::Transform>> l_point;
    int _count = 0;  // objects not yet placed

    void StartGame() override;
    void NextProduct(engine::Ref<engine::Transform> pos, engine::Ref<C_ShelfObjMuver> product);
};

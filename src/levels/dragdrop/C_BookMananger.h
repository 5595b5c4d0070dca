// The books task: books wait in a four-slot queue and are dragged onto their own places on the shelf, one
// flying at a time.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "levels/dragdrop/SlotQueue.h"

class C_BookMover;

class C_BookMananger : public dragdrop::QueueLevel<C_BookMover> {
public:
    static inline engine::Ref<C_BookMananger> instance;  // set when created, never cleared

    std::vector<engine::Ref<C_BookMover>> c_book;
    std::vector<engine::Ref<engine::Transform>> mh_point;  // queue slots; the first four are used
    std::vector<engine::Ref<C_BookMover>> l_allBook;       // the pile
    std::vector<engine::Ref<C_BookMover>> l_usedBook;      // shown book i waits in slot i
    std::vector<engine::Ref<engine::Transform>> l_point;
    int _count = 0;        // books not yet placed
    bool moveDone = true;  // no book is in flight

    void OnCreate() override;
    void StartGame() override;
    void NextBook(engine::Ref<engine::Transform> pos, engine::Ref<C_BookMover> book);
};

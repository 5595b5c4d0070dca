/*
 * Hands its lists and C_BookMover::ActivBook to the shared queue code, to deal the books and after
 * each placement.
 */
#include "levels/dragdrop/C_BookMananger.h"

#include "levels/dragdrop/C_BookMover.h"
#include "levels/dragdrop/SlotQueue.h"

void C_BookMananger::OnCreate() {
    instance = engine::Ref<C_BookMananger>(this);
}

void C_BookMananger::StartGame() {
    // Left false by an unfinished flight, this would make every book refuse the pointer.
    moveDone = true;
    dragdrop::DealQueue(c_book, l_allBook, l_usedBook, mh_point, l_point, &C_BookMover::ActivBook);
    _count = static_cast<int>(c_book.size());
}

void C_BookMananger::NextBook(engine::Ref<engine::Transform>, engine::Ref<C_BookMover> book) {
    Placed(book, _count, l_allBook, l_usedBook, l_point, &C_BookMover::ActivBook);
}

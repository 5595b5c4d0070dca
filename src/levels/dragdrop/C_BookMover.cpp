/*
 * Lets one book fly at a time through the manager's moveDone, which all books share.
 * TryStartRelease takes it, and OnPlaced or OnReturnEnd gives it back; while it is taken,
 * AcceptsPointer refuses every book.
 */
#include "levels/dragdrop/C_BookMover.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "levels/dragdrop/C_BookMananger.h"

void C_BookMover::ShowSprite(int index) {
    if (mh_spriteRenderer && ms_sprite[static_cast<std::size_t>(index)])
        mh_spriteRenderer->SetSprite(ms_sprite[static_cast<std::size_t>(index)]);
}

void C_BookMover::StartGame() {
    ShowSprite(0);
    targetActive = false;
    ResetHome(*mh_parent);
}

void C_BookMover::ActivBook(engine::Ref<engine::Transform> pos) {
    StopMotion();
    SlideTo(pos);
}

bool C_BookMover::AcceptsPointer() const {
    return C_BookMananger::instance->moveDone;
}

bool C_BookMover::TryStartRelease() {
    C_BookMananger& books = *C_BookMananger::instance;
    if (!books.moveDone)
        return false;
    books.moveDone = false;
    return true;
}

void C_BookMover::OnHit(const engine::RaycastHit&) {
    StopMotion();
}

void C_BookMover::OnUsedStart() {
    ShowSprite(1);
}

void C_BookMover::OnPlaced() {
    // The queue moves on before moveDone is set, so no other book is accepted while its slots are
    // being updated.
    c_bookMananger->NextBook(_usedPos, engine::Ref<C_BookMover>(this));
    C_BookMananger::instance->moveDone = true;
}

void C_BookMover::OnReturnEnd() {
    // A missed drop took moveDone as well; without this no book could be picked up again.
    C_BookMananger::instance->moveDone = true;
}

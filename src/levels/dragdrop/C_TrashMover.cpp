#include "levels/dragdrop/C_TrashMover.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/C_SaundMananger.h"
#include "levels/dragdrop/C_TrashMananger.h"

void C_TrashMover::StartGame(engine::Ref<engine::SceneObject> parent) {
    id = c_trashMananger->id++;
    ShowTrashcan(true);
    ResetHome(*parent);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    PopIn();
}

void C_TrashMover::ShowTrashcan(bool shown) {
    if (mh_trashcan)
        mh_trashcan->SetActive(shown);
}

bool C_TrashMover::IsTarget(const engine::SceneObject& hit) const {
    return hit.tag() == kBinTag;
}

bool C_TrashMover::TakePointer(PointerPhase phase) {
    // A piece in the bin, or on its way there, takes no input: caught again it would count twice, and a
    // claim it could never give back would leave every other piece dead.
    if (placing())
        return false;
    int& lock = c_trashMananger->currentId;
    if (lock != -1 && lock != id)
        return false;
    if (phase != PointerPhase::Up)
        lock = id;
    return true;
}

void C_TrashMover::OnPickUp() {
    ShowTrashcan(false);
}

void C_TrashMover::OnMiss() {
    ShowTrashcan(true);
    c_trashMananger->currentId = -1;
}

void C_TrashMover::OnUsedStart() {
    dropPlayed_ = false;
}

void C_TrashMover::OnUsedStep(float step) {
    if (!dropPlayed_ && step > 0.5f) {
        dropPlayed_ = true;
        C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::DropTrash));
    }
}

void C_TrashMover::OnPlaced() {
    ShowTrashcan(true);
    c_trashMananger->AddCount();
    StartRoutine("IEFreeLock", IEFreeLock());
}

engine::Routine C_TrashMover::IEFreeLock() {
    co_await engine::NextFrame{};
    c_trashMananger->currentId = -1;
}

/*
 * Moves clothes from the queue to the cupboard, with extra steps for hanger items (idPos 0 or 1).
 * Those are refused while the hanger moves, join its parent on a hit and land on an anchor that
 * travels with it. isMoving spans the flight from TakeUsedTarget to OnPlaced, which then asks the
 * manager for the next product.
 */
#include "levels/dragdrop/C_ClothesMover.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"
#include "levels/dragdrop/C_ClothesTarget.h"
#include "levels/dragdrop/C_CupboardMananger.h"

namespace {
std::string VectorText(engine::Vector3 v) {
    using engine::text::Format;
    return "(" + Format(v.x, "0.00") + ", " + Format(v.y, "0.00") + ", " + Format(v.z, "0.00") + ")";
}
}  // namespace

void C_ClothesMover::StartGame() {
    // A flight cut short by leaving the task must not leave the item marked as flying: it would never
    // slide in again, and the task could not be finished.
    isMoving = false;
    anchor_ = {};
    ResetHome(*mh_parent);
    firstScale = transform().localScale();
    if (c_clothesTarget)
        c_clothesTarget->StartGame();
}

void C_ClothesMover::AcrivDishes(engine::Ref<engine::Transform> pos) {
    StopMotion();
    SlideTo(pos);
}

bool C_ClothesMover::AcceptsPointer() const {
    // Shelf items, idPos 2 and up, are accepted even while the hanger is moving.
    return !(HangerItem() && c_cupboardMananger->targetMoving);
}

void C_ClothesMover::ShowMarker() {
    DragMover::ShowMarker();
    if (c_clothesTarget)
        c_clothesTarget->ActivGame(idPos);
}

void C_ClothesMover::HideMarker() {
    DragMover::HideMarker();
    if (c_clothesTarget)
        c_clothesTarget->DiactiGame();
}

void C_ClothesMover::OnPickUp() {
    if (mh_targetSpriteRenderer && ms_targetSprite)
        mh_targetSpriteRenderer->SetSprite(ms_targetSprite);
}

void C_ClothesMover::OnHit(const engine::RaycastHit& hit) {
    // Under the hanger's parent before the flight starts, so the item is carried along if the
    // hanger moves.
    if (HangerItem())
        transform().SetParent(hit.sceneObject().transform().parent(), true);
    StopMotion();
}

engine::Vector3 C_ClothesMover::TakeUsedTarget() {
    isMoving = true;
    engine::Log::Info("aaaaaaa:" + sceneObject().name() + " isMoving:" + engine::text::ToString(isMoving));
    engine::Vector3 target = transform().position();
    if (c_target)
        target = c_target->ChangePos();
    if (c_clothesTarget) {
        // A hanger marker overrides the place taken from c_target. ChangePos must come before
        // GetbackupTf, which returns the anchor of the place just filled.
        target = c_clothesTarget->ChangePos(engine::Ref<engine::SceneObject>(sceneObject()));
        anchor_ = c_clothesTarget->GetbackupTf();
    }
    engine::Log::Info(sceneObject().name() + " _pos___0:" + VectorText(target));
    return target;
}

void C_ClothesMover::OnUsedStart() {
    if (idPos == 1)
        transform().SetLocalScale({kRowOneScale, kRowOneScale, 1.0f});
}

void C_ClothesMover::OnPlaced() {
    // Cleared before the manager is called: while it is set, EntryEndsAtOnce would cut short any
    // slide-in of this item.
    isMoving = false;
    anchor_ = {};
    c_cupboardMananger->NextProduct(_usedPos, engine::Ref<C_ClothesMover>(this));
    // Only a hung item can fill the hanger, so shelf items leave it alone.
    if (HangerItem())
        c_cupboardMananger->NextTarget();
}

/*
 * Turns each drag event into one cleaning step: the loop sound, the move, the next overlay frame,
 * then the ray test that picks the target. Release ends the sound, blanks the overlay and starts
 * the flight back. Both handlers ignore input while _activ is false, as during the slide-in.
 */
#include "levels/cleaning/C_Vacuum.h"

#include "engine/core/SceneObject.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_TrashFloor.h"

void C_Vacuum::StartGame() {
    _activ = false;
    _done = false;
    _time = 0.0f;
    mh_spriteRenderer->SetSprite(nullptr);
    StartRoutine("IEStartGame", IEActivGame());
}

void C_Vacuum::OnPointerDrag() {
    if (!_activ)
        return;
    C_SaundMananger::f_SaundLevelLong(row().loopSlot, tool::kLoopVolume);
    Follow();
    if (_done)
        mh_spriteRenderer->SetSprite(nullptr);
    else if (!ms_sprite.empty())
        mh_spriteRenderer->SetSprite(ms_sprite[static_cast<std::size_t>(
            NextAnimationFrame(_time, static_cast<int>(ms_sprite.size())))]);
    // The first collider met decides. If it carries no C_TrashFloor, nothing is cleaned on this
    // event, even with dirt under a later ray.
    const dragdrop::DropResult first = FirstRayHit();
    if (!first.hit)
        return;
    engine::SceneObject& target = first.hit->sceneObject();
    auto* trash = target.GetComponent<C_TrashFloor>();
    if (!trash)
        return;
    // A spot fades in place; a scrap is pulled toward the origin of the ray that hit it.
    if (target.CompareTag("Mud"))
        trash->Clear();
    else if (target.CompareTag("TrashPaper"))
        trash->Clear(mh_rays[first.ray]->position());
}

void C_Vacuum::OnPointerUp() {
    if (!_activ)
        return;
    C_SaundMananger::f_SaundLongDone();
    mh_spriteRenderer->SetSprite(nullptr);
    StartRoutine("IEReturn", IEReturn());
}

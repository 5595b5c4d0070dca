/*
 * Runs the rag's input between ActivGame and DoneWork: a drag hands each hit with the row's tag to
 * the subclass's Wipe, and a release sends the rag back to rest.
 */
#include "levels/cleaning/WipingRag.h"

#include "game/C_Arrows.h"
#include "game/C_Particle.h"
#include "game/C_SaundMananger.h"

void WipingRag::StartGame() {
    Park();
    _activ = false;
}

void WipingRag::ActivGame() {
    OnActivGame();
    StartRoutine("IEActivGame", IEActivGame());
}

void WipingRag::DoneWork() {
    if (row().doneStars)
        C_Particle::f_ActivParticle(transform().position(), row().doneZStep);
    // Cleared before the routine starts, so a return still under way finds ArrowAfterReturn false.
    _activ = false;
    StartRoutine("IEDoneWork", IEDoneWork());
}

void WipingRag::BeforeDoneWork() {
    C_SaundMananger::f_SaundLongDone();
}

void WipingRag::OnPointerDrag() {
    if (!_activ)
        return;
    if (row().dragHidesArrow)
        C_Arrows::mc_this->f_DiectivArrow();
    const auto hit = FollowAndCast();
    if (!hit || !hit->sceneObject().CompareTag(row().hitTag))
        return;
    C_SaundMananger::f_SaundLevelLong(row().loopSlot, tool::kLoopVolume);
    Wipe(hit->sceneObject());
}

void WipingRag::OnPointerUp() {
    if (!_activ)
        return;
    PostReleaseClick();
    C_SaundMananger::f_SaundLongDone();
    // _activ stays set here, because ArrowAfterReturn needs it to bring the arrow back.
    StartRoutine("IEReturn", IEReturn());
}

#include "levels/cleaning/WipingRag.h"

#include <string>

#include "data/EventDispatcherExtension.h"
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
    if (rules().ragDoneStars)
        C_Particle::f_ActivParticle(transform().position(), rules().ragDoneZStep);
    _activ = false;
    StartRoutine("IEDoneWork", IEDoneWork());
}

void WipingRag::BeforeDoneWork() {
    C_SaundMananger::f_SaundLongDone();
}

void WipingRag::OnPointerDrag() {
    if (!_activ)
        return;
    if (rules().ragHidesArrow)
        C_Arrows::mc_this->f_DiectivArrow();
    const auto hit = FollowAndCast();
    if (!hit || !hit->sceneObject().CompareTag("Buble"))
        return;
    C_SaundMananger::f_SaundLevelLong(wash::kLoopWipe, wash::kLoopVolume);
    Wipe(hit->sceneObject());
}

void WipingRag::OnPointerUp() {
    if (!_activ)
        return;
    if (!rules().ragReleaseClick.empty())
        Base::EventDispatcherExtension::PostEvent(this, Base::EventID::OnClick,
                                                  std::string(rules().ragReleaseClick));
    C_SaundMananger::f_SaundLongDone();
    StartRoutine("IEReturn", IEReturn());
}

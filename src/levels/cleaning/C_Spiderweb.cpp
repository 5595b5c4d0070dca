/*
 * Shrinks one cobweb per wipe, x and y alike, and reports it to the manager once FadeStep returns
 * false.
 */
#include "levels/cleaning/C_Spiderweb.h"

#include "engine/core/SceneObject.h"
#include "game/C_Particle.h"
#include "levels/cleaning/C_CleaningMananger.h"
#include "levels/cleaning/Fade.h"

void C_Spiderweb::ApplyScale() {
    mh_spiderweb->SetLocalScale({_scale, _scale, 1.0f});
}

void C_Spiderweb::StartGame() {
    // Each web returns to its own _startScale, so webs of different sizes keep their sizes.
    _scale = _startScale;
    ApplyScale();
}

void C_Spiderweb::Clear() {
    if (FadeStep(_scale, kShrinkFloor, kShrinkStep)) {
        ApplyScale();
        return;
    }
    C_Particle::f_ActivParticle(transform().position(), -0.1f);
    c_cleaningMananger->AddCount();
    sceneObject().SetActive(false);
}

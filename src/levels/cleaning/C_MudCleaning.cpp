/*
 * Fades one dirt spot a step per sweep and reports it to the manager when the fade has run out.
 */
#include "levels/cleaning/C_MudCleaning.h"

#include "engine/core/SceneObject.h"
#include "game/C_Particle.h"
#include "levels/cleaning/C_CleaningMananger.h"
#include "levels/cleaning/Fade.h"

void C_MudCleaning::StartGame() {
    _color = engine::Color(1, 1, 1, 1);
    mh_spriteRenderer->SetColor(_color);
}

void C_MudCleaning::Clear() {
    // A true result only redraws the spot; the first false one makes it burst, count and go
    // inactive.
    if (FadeStep(_color.a, kFadeFloor, kFadeStep)) {
        mh_spriteRenderer->SetColor(_color);
        return;
    }
    C_Particle::f_ActivParticle(transform().position(), -0.1f);
    c_cleaningMananger->AddCount();
    sceneObject().SetActive(false);
}

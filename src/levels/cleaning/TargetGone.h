// The step every wiped-away cleaning target takes last: stars where it stood, its manager counts it, and
// it leaves the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/C_Particle.h"

// `count` is called at once (never stored), between the stars and the hiding.
template <class Count>
void TargetGone(engine::Component& target, float starsZStep, Count count) {
    C_Particle::f_ActivParticle(target.transform().position(), starsZStep);
    count();
    target.sceneObject().SetActive(false);
}

// A cobweb in the loft (collider tagged "Spiderweb"): it shrinks a little under every wipe of the sponge.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class C_CleaningMananger;

class C_Spiderweb : public engine::Behaviour {
public:
    engine::Ref<C_CleaningMananger> c_cleaningMananger;
    engine::Ref<engine::Transform> mh_spiderweb;  // the part that shrinks
    float _scale = 1.0f;
    float _startScale = 1.0f;  // the scale at the start of the sponge phase

    // Back to the start scale.
    void StartGame();
    // One wipe.
    void Clear();

    static constexpr float kShrinkFloor = 0.2f;
    static constexpr float kShrinkStep = 0.01f;
    static constexpr float kStarsZStep = -0.1f;  // the stars stand this far in front

private:
    void ApplyScale();
};

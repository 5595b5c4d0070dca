// A dirt spot on the loft floor (collider tagged "Mud"): it fades a little under every sweep of the broom.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

class C_CleaningMananger;

class C_MudCleaning : public engine::Behaviour {
public:
    engine::Ref<C_CleaningMananger> c_cleaningMananger;
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    engine::Color _color{1, 1, 1, 1};

    // Opaque white.
    void StartGame();
    // One sweep.
    void Clear();

    static constexpr float kFadeFloor = 0.2f;
    static constexpr float kFadeStep = 0.01f;
    static constexpr float kStarsZStep = -0.1f;  // the stars stand this far in front
};

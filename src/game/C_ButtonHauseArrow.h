// One arrow of the room menu; a press scrolls the house one room in its direction.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

class C_ButtonHauseArrow : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> ms_spriteRenderer;
    engine::Ref<engine::BoxCollider> mh_collider;
    int m_direction = 1;

    void f_ActivButton(bool _activ);
    void OnPointerDown() override;
};

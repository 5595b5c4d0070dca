/*
 * Shows whether a direction is open by collider and alpha, and passes presses to
 * C_ButtonHause::mc_this, which must be set by then.
 */
#include "game/C_ButtonHauseArrow.h"

#include "game/C_ButtonHause.h"

void C_ButtonHauseArrow::f_ActivButton(bool _activ) {
    mh_collider->enabled = _activ;
    engine::Color c = ms_spriteRenderer->color();
    c.a = _activ ? 1.0f : 0.4f;
    ms_spriteRenderer->SetColor(c);
}

void C_ButtonHauseArrow::OnPointerDown() {
    C_ButtonHause::mc_this->f_ClikArrow(m_direction);
}

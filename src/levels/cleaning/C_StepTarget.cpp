/*
 * Switches a slot between hidden, outlined and laid. The collider is on only while the outline
 * shows, and each switch first or last stops a blink left from the state before.
 */
#include "levels/cleaning/C_StepTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

void C_StepTarget::SetCollider(bool on) {
    if (auto* box = GetComponent<engine::BoxCollider>())
        box->enabled = on;
}

void C_StepTarget::Diactiv() {
    SetCollider(false);
    mh_spriteRenderer->SetSprite(nullptr);
    StopBlink();
}

void C_StepTarget::Activ() {
    StopBlink();
    SetCollider(true);
    Show(ms_sprite[0]);
    Reloaded();
}

void C_StepTarget::Used() {
    Show(ms_sprite[1]);
    SetCollider(false);
    StopBlink();
}

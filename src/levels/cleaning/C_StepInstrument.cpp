/*
 * Supplies the step-specific part of the shared carrier, with every target operation working on
 * the pool l_allStep, which each start refills from c_stepTarget.
 */
#include "levels/cleaning/C_StepInstrument.h"

void C_StepInstrument::StartGame() {
    Park();
    Refill(l_allStep, c_stepTarget);
}

void C_StepInstrument::ActivGame() {
    Choose();
}

void C_StepInstrument::ActivTargets() {
    ActivAll(l_allStep);
}

void C_StepInstrument::DiactivTargets() {
    DiactivAll(l_allStep);
}

void C_StepInstrument::TakeTarget(engine::SceneObject& target) {
    _usedTarget = target.GetComponent<C_StepTarget>();
}

bool C_StepInstrument::FillTarget(engine::SceneObject& target, int) {
    const engine::Ref<C_StepTarget> slot = TakeFree(l_allStep, _usedTarget, target);
    // No slot means no plank was laid: nothing is marked used and the caller gets false.
    if (slot)
        slot->Used();
    return slot != nullptr;
}

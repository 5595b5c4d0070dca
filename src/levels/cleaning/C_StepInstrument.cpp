/*
 * Keeps the list of free step slots for the carried plank: refilled at the start, shown or hidden
 * as a group, and shortened by one with each step laid.
 */
#include "levels/cleaning/C_StepInstrument.h"

#include <algorithm>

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

void C_StepInstrument::FillTarget() {
    _usedTarget->Used();
    // Off the free list, so a later DiactivAll over it does not blank the laid step.
    std::erase(l_allStep, _usedTarget);
    _usedTarget = nullptr;
}

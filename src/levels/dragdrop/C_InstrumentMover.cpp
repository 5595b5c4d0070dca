/*
 * Parks the tool, moves it into the hand and back out, and reports its placement.
 */
#include "levels/dragdrop/C_InstrumentMover.h"

#include "levels/dragdrop/C_TableLoftMananger.h"

void C_InstrumentMover::StartGame() {
    ResetHome(*mh_parentStart);
}

void C_InstrumentMover::AcrivInstrument(engine::Ref<engine::SceneObject> parent) {
    transform().SetParent(&parent->transform(), false);
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Read after the reparenting, so the pick-up factor of 1.5 applies to the scale the tool has
    // in the hand.
    firstScale = transform().localScale();
    StartEntry();
}

void C_InstrumentMover::OnEntryEnd() {
    _usedPos = transform().position();
}

void C_InstrumentMover::OnPlaced() {
    // Done before DiactivHand, so the tool no longer hangs on the hand's object by then.
    transform().SetParent(&mh_parentStart->transform(), true);
    c_tableLoftMananger->DiactivHand();
}

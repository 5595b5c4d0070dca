/*
 * Runs a loop of hand-overs: the hand slides in with a random tool, and DiactivHand sends it out
 * again. The exit routine then starts the next hand-over or, once the count is zero, activates the
 * cap. StartGame refills the tool list and the count together, so the two agree at the start.
 */
#include "levels/dragdrop/C_TableLoftMananger.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_Cap.h"
#include "levels/dragdrop/C_InstrumentMover.h"
#include "levels/dragdrop/CurveRun.h"
#include "levels/dragdrop/RandomPlaces.h"

void C_TableLoftMananger::OnCreate() {
    startPosHand = mh_hand->localPosition();
}

void C_TableLoftMananger::StartGame() {
    c_handAnchor->StartGame();
    c_cap->StartGame();
    // The slides overwrite the hand's local y, so a replay starts from the position recorded at
    // creation.
    mh_hand->SetLocalPosition(startPosHand);
    l_instrument.clear();
    for (const auto& tool : c_instrument) {
        tool->StartGame();
        l_instrument.push_back(tool);
    }
    _count = static_cast<int>(c_instrument.size());
    if (auto* hand = mh_hand->sceneObject().GetComponent<engine::SpriteRenderer>())
        hand->SetSprite(CharHand::Pick(charHands, hand->sprite()));
}

void C_TableLoftMananger::ActivHand() {
    StartRoutine("IEActivHand", IEActivHand());
}

void C_TableLoftMananger::DiactivHand() {
    // The count drops before the routine starts, because the routine reads it after the slide to
    // choose what follows.
    _count -= 1;
    StartRoutine("IEDiactivHand", IEDiactivHand());
}

void C_TableLoftMananger::DoneGame() {
    OnDoneLevel();
    StartRoutine("IEWin", IEWin());
}

void C_TableLoftMananger::PlaceHand(float t) {
    engine::Vector3 p = mh_hand->localPosition();
    p.y = ac_handMove.Evaluate(t);
    mh_hand->SetLocalPosition(p);
}

engine::Routine C_TableLoftMananger::IEActivHand() {
    // The tool gets its holder before the slide begins.
    if (!l_instrument.empty())
        dragdrop::TakeRandom(l_instrument)->AcrivInstrument(mh_instrumentParent);
    engine::Routine run = CurveRun(engine::Bind(this, &C_TableLoftMananger::PlaceHand), kHandSpeed);
    co_await run;
}

engine::Routine C_TableLoftMananger::IEDiactivHand() {
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_TableLoftMananger::PlaceHand), kHandSpeed);
    co_await run;
    // With two tools, the first exit finds 1 and brings the hand back; the second finds 0.
    if (_count == 0)
        c_cap->ActivCap();
    else
        ActivHand();
}

engine::Routine C_TableLoftMananger::IEWin() {
    co_await IEReturnWin();
}

/*
 * Drives the sponge through one dish after another: dragging raises bubbles up to kBubbles,
 * releasing sends it back, and OnReturned decides from _count whether it may scrub again. Reloadet
 * clears that count for the next dish but leaves _activ alone.
 */
#include "levels/cleaning/C_WispMover.h"

#include "engine/tween/Tweens.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_DishesMananger.h"

void C_WispMover::OnCreate() {
    firstPos = transform().position();
}

void C_WispMover::ActivGame() {
    ResetPool();
    transform().SetPosition(firstPos);
    _activ = false;
    StartRoutine("IEActivGame", IEActivGame());
}

void C_WispMover::Reloadet() {
    _bubleCount = 0;
    _count = 0;
    processBar->SetSize(0.0f);
}

void C_WispMover::OutScreen() {
    const engine::Vector3 p = transform().position();
    engine::tween::Move(transform(), {p.x + kOutX, p.y, p.z}, kOutSeconds);
}

void C_WispMover::OnPointerDrag() {
    // Follow runs before the count is tested, so a full sponge still follows the pointer but
    // raises no more bubbles.
    if (!_activ || !Follow() || _count >= kBubbles)
        return;
    const auto hit = Cast();
    if (!hit || !hit->sceneObject().CompareTag(row().hitTag))
        return;
    C_SaundMananger::f_SaundLevelLong(row().loopSlot, tool::kLoopVolume);
    MakeBubble(kBubbles, hit->sceneObject().transform().position(), kStarsZStep);
}

void C_WispMover::OnPointerUp() {
    if (!_activ)
        return;
    PostReleaseClick();
    StartRoutine("IEReturn", IEReturn());
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Wisp));
    C_SaundMananger::f_SaundLongDone();
    // The tap is armed on release, not at the twentieth bubble itself.
    if (_count >= kBubbles)
        c_dishesMananger->ActivCrane();
}

void C_WispMover::OnReturned() {
    engine::Vector3 p = transform().localPosition();
    // Dragging holds the sponge at its own depth, so the resting depth is put back here.
    p.z = kRestZ;
    transform().SetLocalPosition(p);
    // A full sponge waits for the rinse; otherwise the player scrubs on from the count it had.
    _activ = _count < kBubbles;
    if (_activ)
        ShowArrow();
}

/*
 * Sweeps dirt spots with a held broom: each drag step moves it, looks for a spot under it, then
 * either fades that spot and advances the dust animation or silences both. DoneGame sets the flag
 * that blocks dragging, and StartGame clears it for the next round.
 */
#include "levels/cleaning/C_Broom.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_MudCleaning.h"

void C_Broom::NoDust() {
    _time = 0.0f;
    mh_dust->SetSprite(nullptr);
}

void C_Broom::StartGame() {
    NoDust();
    _activ = false;
    _done = false;
    transform().SetLocalPosition(startPos);
    // Bounded by both list and constant: 8 entries reset 6, 4 entries reset 4.
    const size_t spots = std::min(c_mudCleaning.size(), static_cast<size_t>(kSpots));
    for (size_t i = 0; i < spots; ++i) c_mudCleaning[i]->StartGame();
}

void C_Broom::DoneGame() {
    _done = true;
    StartRoutine("IEReturn", IEReturn());
    mh_dust->SetSprite(nullptr);
}

void C_Broom::OnPointerDrag() {
    if (!_activ || _done)
        return;
    Follow();
    const dragdrop::DropResult spot = FirstRayOn(row().hitTag);
    if (!spot.hit) {
        C_SaundMananger::f_SaundLongDone();
        NoDust();
        return;
    }
    C_SaundMananger::f_SaundLevelLong(row().loopSlot, tool::kLoopVolume);
    // An empty sprite list has no frame to index, so the cloud is skipped.
    if (!ms_dustSprite.empty())
        mh_dust->SetSprite(ms_dustSprite[static_cast<size_t>(
            NextAnimationFrame(_time, static_cast<int>(ms_dustSprite.size())))]);
    if (auto* mud = spot.hit->sceneObject().GetComponent<C_MudCleaning>())
        mud->Clear();
}

void C_Broom::ApplyPulse(float step) {
    ScaleTargets(mh_mud, kSpots, ac_mudScale, step);
}

/*
 * Moves the sponge with the pointer and shrinks the cobweb that its first ray hit lands on.
 * StartGame shows and resets the cobwebs for a play, and DoneGame ends it by setting _done, which
 * shuts out further drags while the sponge flies back.
 */
#include "levels/cleaning/C_SpongeCleaning.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/C_SaundMananger.h"
#include "levels/cleaning/C_Spiderweb.h"

void C_SpongeCleaning::Reset() {
    transform().SetLocalPosition(startPos);
    // A visit left in the sponge phase must not leave the sponge working during the next broom phase.
    _activ = false;
    _done = false;
}

void C_SpongeCleaning::StartGame() {
    // Each list is cut to its own length, so three objects and five parts give 3 and 5 rather than
    // an index past the end.
    const size_t webs = std::min(mh_spiderweb.size(), static_cast<size_t>(kCobwebs));
    for (size_t i = 0; i < webs; ++i) mh_spiderweb[i]->SetActive(true);
    const size_t parts = std::min(c_spiderweb.size(), static_cast<size_t>(kCobwebs));
    for (size_t i = 0; i < parts; ++i) c_spiderweb[i]->StartGame();
    _activ = false;
    _done = false;
    transform().SetLocalPosition(startPos);
}

void C_SpongeCleaning::DoneGame() {
    _done = true;
    StartRoutine("IEReturn", IEReturn());
    engine::Log::Info("DoneGame");
}

void C_SpongeCleaning::OnPointerDrag() {
    if (!_activ || _done)
        return;
    Follow();
    const dragdrop::DropResult first = FirstRayHit();
    if (!first.hit) {
        C_SaundMananger::f_SaundLongDone();
        return;
    }
    // The loop is neither started nor stopped here, so sliding straight from a cobweb onto another
    // object leaves it as it was.
    if (!first.hit->sceneObject().CompareTag(row().hitTag))
        return;
    C_SaundMananger::f_SaundLevelLong(row().loopSlot, tool::kLoopVolume);
    if (auto* web = first.hit->sceneObject().GetComponent<C_Spiderweb>())
        web->Clear();
}

void C_SpongeCleaning::OnRelease() {
    engine::Log::Info("Up");
}

void C_SpongeCleaning::ApplyPulse(float step) {
    ScaleTargets(mh_spiderweb, kCobwebs, ac_scaleSpiderweb, step);
}

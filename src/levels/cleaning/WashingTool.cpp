/*
 * Gates the washing phase through _activ: ActivGame and every handled release clear it and
 * OnReturned sets it, so drags and releases are ignored in between. A release ends in one of two
 * routines: IEReturn for another round, or IEDoneWork, whose end hook calls WashDone.
 */
#include "levels/cleaning/WashingTool.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/C_SaundMananger.h"

void WashingTool::ActivGame() {
    ResetPool();
    ShowEffect(false);
    // Paced bubbles keep their time over dirt from one play to the next.
    if (rules().bubblePace <= 0.0f)
        timeCnt = 0.0f;
    Park();
    _activ = false;
    processBar->SetSize(0.0f);
    StartRoutine("IEActivGame", IEActivGame());
}

void WashingTool::ShowEffect(bool shown) {
    if (mh_particle)
        mh_particle->SetActive(shown);
}

void WashingTool::OnPointerDrag() {
    if (!_activ)
        return;
    const auto hit = FollowAndCast();
    if (!hit) {
        ShowEffect(false);
        return;
    }
    const bool mud = hit->sceneObject().CompareTag(row().hitTag);
    if (mud || rules().effectOnAnyHit)
        ShowEffect(true);
    if (!mud)
        return;
    const float pace = rules().bubblePace;
    if (pace > 0.0f) {
        // At a pace of 0.5 and frames of 0.2 s, the third dirt frame reaches 0.6 and leaves a
        // bubble; the surplus 0.1 is dropped.
        timeCnt += engine::time().delta;
        if (timeCnt < pace)
            return;
        timeCnt = 0.0f;
    }
    C_SaundMananger::f_SaundLevelLong(row().loopSlot, tool::kLoopVolume);
    MakeBubble(rules().bubblesToWash, transform().position(), rules().washStarsZStep);
}

void WashingTool::OnPointerUp() {
    if (!_activ)
        return;
    PostReleaseClick();
    C_SaundMananger::f_SaundLongDone();
    ShowEffect(false);
    _activ = false;
    // With bubblesToWash at 10, a count of 10 passes and 9 sends the tool back.
    if (_count > rules().bubblesToWash - 1)
        StartRoutine("IEDoneWork", IEDoneWork());
    else
        StartRoutine("IEReturn", IEReturn());
}

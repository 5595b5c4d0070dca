#include "levels/cleaning/WashingTool.h"

#include <algorithm>
#include <string>

#include "data/EventDispatcherExtension.h"
#include "engine/core/Engine.h"
#include "game/C_Particle.h"
#include "game/C_SaundMananger.h"

void WashingTool::ActivGame() {
    for (auto& bubble : c_buble) bubble->StartGame();
    ShowEffect(false);
    _bubleCount = 0;
    _count = 0;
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
    const bool mud = hit->sceneObject().CompareTag("Mud");
    if (mud || rules().effectOnAnyHit)
        ShowEffect(true);
    if (!mud)
        return;
    const float pace = rules().bubblePace;
    if (pace > 0.0f) {
        timeCnt += engine::time().delta;
        if (timeCnt < pace)
            return;
        timeCnt = 0.0f;
    }
    C_SaundMananger::f_SaundLevelLong(wash::kLoopWash, wash::kLoopVolume);
    MakeBubble();
}

void WashingTool::MakeBubble() {
    const int pool = static_cast<int>(c_buble.size());
    if (pool == 0)
        return;
    c_buble[static_cast<size_t>(_bubleCount)]->ActivBuble(mh_ray->position());
    _bubleCount += 1;
    if (_bubleCount == pool)
        _bubleCount = 0;
    _count = std::min(_count + 1, pool);
    const int n = rules().bubblesToWash;
    if (_count == n)
        C_Particle::f_ActivParticle(transform().position(), rules().washStarsZStep);
    if (_count <= n)
        processBar->Fill(static_cast<float>(_count) / static_cast<float>(n), true);
}

void WashingTool::OnPointerUp() {
    if (!_activ)
        return;
    if (!rules().washReleaseClick.empty())
        Base::EventDispatcherExtension::PostEvent(this, Base::EventID::OnClick,
                                                  std::string(rules().washReleaseClick));
    C_SaundMananger::f_SaundLongDone();
    ShowEffect(false);
    _activ = false;
    if (_count > rules().bubblesToWash - 1)
        StartRoutine("IEDoneWork", IEDoneWork());
    else
        StartRoutine("IEReturn", IEReturn());
}

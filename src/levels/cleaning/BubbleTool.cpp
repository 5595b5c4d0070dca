/*
 * Hands out pooled bubbles in a ring and counts them for the progress bar and the stars.
 */
#include "levels/cleaning/BubbleTool.h"

#include <algorithm>

#include "game/C_Particle.h"

void BubbleTool::ResetPool() {
    for (auto& bubble : c_buble) bubble->StartGame();
    _bubleCount = 0;
    _count = 0;
}

void BubbleTool::MakeBubble(int n, engine::Vector3 starsAt, float starsZStep) {
    const int pool = static_cast<int>(c_buble.size());
    if (pool == 0)
        return;
    c_buble[static_cast<size_t>(_bubleCount)]->ActivBuble(mh_ray->position());
    _bubleCount += 1;
    if (_bubleCount == pool)
        _bubleCount = 0;
    // The index wraps but the count stops: with a pool of 10, the eleventh bubble reuses index 0
    // and the count stays 10.
    _count = std::min(_count + 1, pool);
    if (_count == n)
        C_Particle::f_ActivParticle(starsAt, starsZStep);
    if (_count <= n)
        processBar->Fill(static_cast<float>(_count) / static_cast<float>(n), true);
}

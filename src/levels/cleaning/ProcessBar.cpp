/*
 * Stretches the fill sprite along one axis. OnCreate stores the length set in the scene, and Fill
 * scales its fractions by it, so OnCreate must run before SetSize first changes the bar.
 */
#include "levels/cleaning/ProcessBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/tween/Tweens.h"

void ProcessBar::OnCreate() {
    firstSize = size();
}

float ProcessBar::size() const {
    const engine::Vector2 s = fillSp->size();
    return vertical ? s.y : s.x;
}

void ProcessBar::SetSize(float value) {
    engine::Vector2 s = fillSp->size();
    (vertical ? s.y : s.x) = value;
    fillSp->SetSize(s);
}

void ProcessBar::Fill(float toValue, bool anim) {
    const float from = size();
    // With firstSize 4, a toValue of 0.5 gives 2 and one of 1.2 gives 4; there is no lower cap.
    const float target = std::min(toValue, 1.0f) * firstSize;
    // A NaN target fails this test too and is dropped.
    if (!(target > sizeInput))
        return;
    if (!anim) {
        SetSize(target);
        return;
    }
    engine::tween::FromTo<float>(*this, from, target, kFillSeconds,
                                 engine::Bind(this, &ProcessBar::ApplySize));
}

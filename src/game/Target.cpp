/*
 * Switches a marker on with a pulsing alpha and off again, and moves it along its positions.
 * Active keeps the routine handle that DeActive needs to stop the pulse.
 */
#include "game/Target.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Target::Active() {
    sceneObject().SetActive(true);
    blinkCo = StartRoutine(IEBlink());
}

void Target::DeActive() {
    StopRoutine(blinkCo);
    sceneObject().SetActive(false);
}

// Raises the index before using it, so the first call from 0 goes to position 1; at the last
// position the marker stays put.
void Target::ChangePos() {
    if (poses.empty() || curPos >= static_cast<int>(poses.size()) - 1)
        return;
    ++curPos;
    transform().SetLocalPosition(poses[static_cast<std::size_t>(curPos)]);
}

engine::Routine Target::IEBlink() {
    engine::Color c = spriteRenderer->color();
    c.a = kHigh;
    spriteRenderer->SetColor(c);
    float direction = -1.0f;
    while (true) {
        co_await engine::NextFrame{};
        c = spriteRenderer->color();
        // Alpha changes by 1 a second, so the way from 0.8 to 0.2 takes about 0.6 seconds.
        c.a += direction * engine::time().delta;
        if (c.a <= kLow) {
            c.a = kLow;
            direction = 1.0f;
        } else if (c.a >= kHigh) {
            c.a = kHigh;
            direction = -1.0f;
        }
        spriteRenderer->SetColor(c);
    }
}

/*
 * Drives the fade through the two delegates at one unit of alpha per second; low must lie below
 * high, because the routine yields only inside the inner loops.
 */
#include "game/AlphaBlink.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

engine::Routine AlphaBlink(engine::Delegate<float()> alpha, engine::Delegate<void(float)> addAlpha, float low,
                           float high) {
    while (true) {
        while (alpha() > low) {
            addAlpha(-engine::time().delta);
            co_await engine::NextFrame{};
        }
        while (alpha() < high) {
            addAlpha(engine::time().delta);
            co_await engine::NextFrame{};
        }
    }
}

/*
 * Advances a step by frame time and passes it unclamped to the callback, once per frame.
 */
#include "levels/dragdrop/CurveRun.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

engine::Routine CurveRun(engine::Delegate<void(float)> apply, float speed) {
    float step = 0.0f;
    while (step < 1.0f) {
        // At speed 1.5 and 0.1 s frames the steps are 0.15, 0.3 and so on to 0.9, then 1.05.
        step += speed * engine::time().delta;
        apply(step);
        co_await engine::NextFrame{};
    }
}

engine::Routine CurveRunBack(engine::Delegate<void(float)> apply, float speed) {
    float step = 1.0f;
    while (step > 0.0f) {
        step -= speed * engine::time().delta;
        apply(step);
        co_await engine::NextFrame{};
    }
}

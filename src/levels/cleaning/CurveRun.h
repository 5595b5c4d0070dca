// The one shape of every slide, scale and grow of the wash-and-wipe levels: a step runs from 0 (or back
// from 1) by speed x frame time each frame, the owner applies it, and the run ends at the first check that
// finds it past the end, so the last value applied may lie a little beyond.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

template <class C>
engine::Routine CurveRun(C* self, void (C::*apply)(float), float speed) {
    float step = 0.0f;
    while (step < 1.0f) {
        step += speed * engine::time().delta;
        (self->*apply)(step);
        co_await engine::NextFrame{};
    }
}

template <class C>
engine::Routine CurveRunBack(C* self, void (C::*apply)(float), float speed) {
    float step = 1.0f;
    while (step > 0.0f) {
        step -= speed * engine::time().delta;
        (self->*apply)(step);
        co_await engine::NextFrame{};
    }
}

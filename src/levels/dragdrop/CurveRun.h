// The one shape of every slide, scale and grow of the levels: a step runs from 0 (or back
// from 1) by speed x frame time each frame, the owner applies it, and the run ends at the first check that
// finds it past the end, so the last value applied may lie a little beyond.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

// Awaited as a child of the owner's routine; `apply` is bound to the owner (engine::Bind).
engine::Routine CurveRun(engine::Delegate<void(float)> apply, float speed);
engine::Routine CurveRunBack(engine::Delegate<void(float)> apply, float speed);

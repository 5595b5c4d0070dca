// The blink of a marker that shows where something belongs: its alpha runs down by frame time while above
// `low`, then up while below `high`, and over again, until the owner stops the routine.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

// `alpha` reads the marker's current alpha; `addAlpha` changes it and applies the colour. Both are bound
// to the owner (engine::Bind).
engine::Routine AlphaBlink(engine::Delegate<float()> alpha, engine::Delegate<void(float)> addAlpha, float low,
                           float high);

#pragma once
// Frame time of a World. `delta` is scaled; a change of `scale` during a frame applies from the next one.
namespace engine {

struct Time {
    float delta = 0.0f;          // scaled frame time of this frame
    float unscaledDelta = 0.0f;  // real frame time of this frame
    float scale = 1.0f;          // set freely; read when the next frame starts
    float time = 0.0f;           // scaled time at the start of this frame
    float unscaledTime = 0.0f;   // unscaled time at the start of this frame
    int frame = 0;               // frames completed before this one

    // Accumulators in double so long runs keep exact sums of fixed steps.
    double timeExact = 0.0;
    double unscaledTimeExact = 0.0;
};

}  // namespace engine

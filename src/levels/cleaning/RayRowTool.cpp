/*
 * Gives the ray-row tools their guarded press, target pulse, ray tests along the tool's forward
 * direction and animation clock.
 */
#include "levels/cleaning/RayRowTool.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "levels/cleaning/ToolRays.h"
#include "levels/dragdrop/CurveRun.h"

void RayRowTool::OnPointerDown() {
    if (!_activ || _done)
        return;
    SlidingTool::OnPointerDown();
    StartPulse();
}

void RayRowTool::StartPulse() {
    const std::string_view name = pulseName();
    // An empty name means the tool has no pulse, so no routine is started.
    if (!name.empty())
        StartRoutine(std::string(name), CurveRun(engine::Bind(this, &RayRowTool::ApplyPulse), pulseSpeed()));
}

dragdrop::DropResult RayRowTool::FirstRayHit() const {
    return FirstToolRayHit(mh_rays, transform().forward());
}

dragdrop::DropResult RayRowTool::FirstRayOn(std::string_view tag) const {
    return FirstToolRayOn(mh_rays, transform().forward(),
                          [tag](const engine::SceneObject& o) { return o.CompareTag(tag); });
}

int RayRowTool::NextAnimationFrame(float& clock, int frames) {
    clock += kFramesPerSecond * engine::time().delta;
    int k = static_cast<int>(clock);
    // With 4 frames, a clock of 3.9 shows frame 3; a 0.05 s frame adds 0.4, giving 4.3, so it
    // restarts at exactly 0 and the 0.3 is dropped.
    if (k >= frames) {
        clock = 0.0f;
        k = 0;
    }
    return k;
}

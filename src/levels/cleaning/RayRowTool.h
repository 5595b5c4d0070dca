// A cleaning tool with a row of rays (the vacuum, the broom, the loft sponge): it slides in at its row's
// speed, and once its work is done (`_done`) its next return ends with it leaving the way it came.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "levels/cleaning/SlidingTool.h"
#include "levels/dragdrop/DropTest.h"

class RayRowTool : public SlidingTool {
public:
    std::vector<engine::Ref<engine::Transform>> mh_rays;  // ray origins, tried in order
    bool _done = false;                                   // the level is won: the tool takes no more input

    // Only while ready and not done; then the tool's own reaction.
    void OnPointerDown() override;

    static constexpr float kFramesPerSecond = 8.0f;

protected:
    using SlidingTool::SlidingTool;

    // The first ray that meets anything decides.
    dragdrop::DropResult FirstRayHit() const;
    // Rays whose hit is not tagged `tag` are passed over.
    dragdrop::DropResult FirstRayOn(std::string_view tag) const;
    // Advances an animation clock at 8 frames a second; the frame to show, 0 again after the last one.
    static int NextAnimationFrame(float& clock, int frames);

    bool ExitsAfterReturn() const override { return _done; }

    // The attention pulse of the tool's targets, started when the tool has slid in and at every press:
    // pulseSpeed() x frame time per frame, ApplyPulse at each step. None where pulseName() is empty.
    virtual const char* pulseName() const { return ""; }
    virtual float pulseSpeed() const { return 0.8f; }
    virtual void ApplyPulse(float step) { (void)step; }
    void OnSlidIn() override { StartPulse(); }
    // The pulse step of the broom and the sponge: the first `count` targets scaled to curve(step) in x and y.
    template <class T>
    static void ScaleTargets(const std::vector<engine::Ref<T>>& targets, std::size_t count,
                             const engine::Curve& curve, float step) {
        const float s = curve.Evaluate(step);
        for (std::size_t i = 0; i < targets.size() && i < count; ++i)
            targets[i]->transform().SetLocalScale({s, s, 1.0f});
    }

private:
    void StartPulse();
};

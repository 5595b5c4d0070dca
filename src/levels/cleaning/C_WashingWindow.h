// The window level's washing tool, slid in at the start, the hint arrow on it once in.
// Press (active): the take click, the hint arrow hidden.
// Drag (active): it follows the pointer; its ray on dirt ("Mud") shows the washing effect, plays the loop
//   and leaves a bubble every frame, filling the bar to 25 (stars at the 25th); another hit leaves the
//   effect as it was, no hit hides it.
// Release (active): posts its click, loop and effect stop, inactive; with 25 bubbles it goes back to rest
//   and out and the rag takes over, otherwise it flies back, the arrow on it, and is active again.
#pragma once

#include "engine/core/Ref.h"
#include "levels/cleaning/WashingTool.h"

class C_WindowMananger;

class C_WashingWindow : public WashingTool {
public:
    // Unlike the mirror's row, this one names a release click and asks for the arrow again after a
    // return.
    static constexpr ToolRow kRow{
        .hitTag = "Mud",
        .loopSlot = 4,
        .releaseClick = "washing_window",
        .arrowAfterReturn = true,
    };

    C_WashingWindow() : WashingTool(kRow) {}

    engine::Ref<C_WindowMananger> c_WindowMananger;

    // The same rule set C_WindowMananger returns; change both together or tool and manager
    // disagree.
    const WashRules& rules() const override { return kWindowWash; }

protected:
    void WashDone() override;
};

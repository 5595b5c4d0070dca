// The mirror level's washing tool, slid in at the start, the hint arrow on it once in.
// Press (active): the take click, the hint arrow hidden.
// Drag (active): it follows the pointer; any hit of its ray shows the washing effect, no hit hides it;
//   over dirt ("Mud") a bubble comes with the loop every 0.06 s (the time carried over between releases
//   and plays), filling the bar to 12 (stars at the 12th).
// Release (active): loop and effect stop, inactive, no click posted; with 12 bubbles it goes back to rest
//   and out and the rag takes over, otherwise it flies back (no arrow) and is active again.
#pragma once

#include "engine/core/Ref.h"
#include "levels/cleaning/WashingTool.h"

class C_MirrorMananger;

class C_WashingMirror : public WashingTool {
public:
    // With parkAtOrigin set, Park zeroes the tool's local y and z and takes only x from the entry
    // curve.
    static constexpr ToolRow kRow{
        .hitTag = "Mud",
        .loopSlot = 4,
        .parkAtOrigin = true,
    };

    C_WashingMirror() : WashingTool(kRow) {}

    engine::Ref<C_MirrorMananger> c_mirrorMananger;

    const WashRules& rules() const override { return kMirrorWash; }

protected:
    // Reaches the manager through c_mirrorMananger, which must be set by then.
    void WashDone() override;
};

// The mirror level's washing tool.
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

// The window level's washing tool.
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

// A tool of the loft cleaning (C_Broom, C_SpongeCleaning): it keeps its start place, slides in when its
// phase starts, and on release posts its click, stops the loop and flies back.
#pragma once

#include "engine/math/Vector3.h"
#include "levels/cleaning/RayRowTool.h"
#include "levels/cleaning/ToolRow.h"

class LoftTool : public RayRowTool {
public:
    // Slid in at 1.2 with no arrow, inactive while flying back (the loop stops as it starts), and
    // answering the pointer again once it has left; each tool adds its target and its sounds.
    static constexpr ToolRow kBaseRow{
        .slideInSpeed = 1.2f,
        .arrowAfterSlideIn = false,
        .returnStopsLoop = true,
        .inactiveWhileReturning = true,
        .activAfterExit = true,
    };

    engine::Vector3 startPos;  // local position when created

    void OnCreate() override;
    void ActivGame();

    // Only while ready and not done.
    void OnPointerUp() override;

protected:
    using RayRowTool::RayRowTool;

    // The tool's own part of a release, after the click is posted.
    virtual void OnRelease() {}
};

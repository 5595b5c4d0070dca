/*
 * Supplies the window's tool and rag to the shared wash flow and makes the bar show wiping
 * progress, from empty up to the share of bubbles gone.
 */
#include "levels/cleaning/C_WindowMananger.h"

#include "engine/core/Log.h"
#include "levels/cleaning/C_RegWindow.h"
#include "levels/cleaning/C_WashingWindow.h"

WashingTool& C_WindowMananger::washingTool() const {
    return *c_washingWindow;
}

WipingRag& C_WindowMananger::rag() const {
    return *c_regWindow;
}

void C_WindowMananger::OnWipeStart() {
    totalCnt = _count;
    processBar->SetSize(0.0f);
    bu = 0.0f;
    engine::Log::Info("wwwwwwwwwwwwwww");
}

void C_WindowMananger::OnBubbleCounted() {
    // Emptied first, so a fraction that Fill ignores leaves the bar at 0.
    processBar->SetSize(0.0f);
    // With 25 bubbles at the start and 20 left, (25 - 20) / 25 fills 0.2 of the bar.
    const float f = static_cast<float>(totalCnt - _count) / static_cast<float>(totalCnt);
    bu = f;
    processBar->Fill(f, false);
}

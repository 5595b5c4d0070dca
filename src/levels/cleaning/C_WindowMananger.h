// The window level's manager: dirt at random places, 25 bubbles to wash, the bar redrawn by each wipe.
#pragma once

#include "engine/core/Ref.h"
#include "levels/cleaning/ProcessBar.h"
#include "levels/cleaning/WashManager.h"

class C_WashingWindow;
class C_RegWindow;

class C_WindowMananger : public WashManager {
public:
    engine::Ref<C_WashingWindow> c_washingWindow;
    engine::Ref<C_RegWindow> c_regWindow;
    engine::Ref<ProcessBar> processBar;  // the washing tool holds the same bar
    int totalCnt = 0;                    // bubbles at the start of the wiping phase
    float bu = 0.0f;                     // the bar fraction last drawn while wiping

    const WashRules& rules() const override { return kWindowWash; }

protected:
    WashingTool& washingTool() const override;
    WipingRag& rag() const override;
    void PlaceMud() override { ShuffleMud(); }
    void OnWipeStart() override;
    void OnBubbleCounted() override;
};

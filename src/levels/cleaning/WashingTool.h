// The washing tool of a wash-and-wipe level: dragged over the dirt it leaves pooled bubbles behind and
// fills the bar; released with enough bubbles it leaves and hands over to the rag. C_WashingWindow and
// C_WashingMirror configure it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "levels/cleaning/BubbleTool.h"
#include "levels/cleaning/WashRules.h"

class WashingTool : public BubbleTool {
public:
    engine::Ref<engine::SceneObject> mh_particle;  // the washing effect
    float timeCnt = 0.0f;  // time over dirt since the last bubble, where bubbles are paced

    virtual const WashRules& rules() const = 0;

    // Resets the pool, the counters and the bar, parks the tool and slides it in.
    void ActivGame();

    void OnPointerDrag() override;
    void OnPointerUp() override;

protected:
    using BubbleTool::BubbleTool;

    // The washing phase is over: the manager starts the wiping.
    virtual void WashDone() = 0;

    void OnReturned() override { _activ = true; }
    void OnDoneWorkEnd() override { WashDone(); }

private:
    void ShowEffect(bool shown);
};

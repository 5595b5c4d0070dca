// The washing tool of a wash-and-wipe level: dragged over the dirt it leaves pooled bubbles behind and
// fills the bar; released with enough bubbles it leaves and hands over to the rag. C_WashingWindow and
// C_WashingMirror configure it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "levels/cleaning/ProcessBar.h"
#include "levels/cleaning/SlidingTool.h"
#include "levels/cleaning/WashBubble.h"

class WashingTool : public SlidingTool {
public:
    std::vector<engine::Ref<WashBubble>> c_buble;  // the pool, used in turn from index 0
    engine::Ref<engine::SceneObject> mh_particle;  // the washing effect
    engine::Ref<ProcessBar> processBar;
    int _bubleCount = 0;   // pool index of the next bubble
    int _count = 0;        // bubbles made in this play, capped at the pool size
    float timeCnt = 0.0f;  // time over dirt since the last bubble, where bubbles are paced

    // Resets the pool, the counters and the bar, parks the tool and slides it in.
    void ActivGame();

    void OnPointerDrag() override;
    void OnPointerUp() override;

protected:
    // The washing phase is over: the manager starts the wiping.
    virtual void WashDone() = 0;

    void OnReturned() override { _activ = true; }
    void OnDoneWorkEnd() override { WashDone(); }

private:
    void ShowEffect(bool shown);
    void MakeBubble();
};

// A cleaning tool that leaves pooled soap bubbles where it scrubs and fills the progress bar with them:
// the washing tools of the window and mirror and the dishes sponge.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "levels/cleaning/ProcessBar.h"
#include "levels/cleaning/SlidingTool.h"
#include "levels/cleaning/WashBubble.h"

class BubbleTool : public SlidingTool {
public:
    std::vector<engine::Ref<WashBubble>> c_buble;  // the pool, used in turn from index 0
    engine::Ref<ProcessBar> processBar;
    int _bubleCount = 0;  // pool index of the next bubble
    int _count = 0;       // bubbles made on the current work, capped at the pool size
    engine::Curve ac_startPosX;
    engine::Curve ac_returnPosX;
    engine::Curve ac_returnPosY;

protected:
    explicit BubbleTool(const ToolRow& row)
        : SlidingTool(row, {&ac_startPosX, &ac_returnPosX, &ac_returnPosY}) {}

    // Every bubble of the pool back at its origin; both counts 0.
    void ResetPool();
    // The next pooled bubble at mh_ray; the n-th bubble plays the stars at starsAt (+ zStep), and up to
    // the n-th the bar fills to count / n, animated.
    void MakeBubble(int n, engine::Vector3 starsAt, float starsZStep);
};

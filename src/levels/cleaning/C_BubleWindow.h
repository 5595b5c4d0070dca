// A soap bubble of the window level: a counted bubble goes back to its origin, still drawn and faded.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "levels/cleaning/WashBubble.h"

class C_WindowMananger;

class C_BubleWindow : public WashBubble {
public:
    static constexpr BubbleRow kRow{
        .fadeThreshold = 0.3f,
        .fadeStep = 0.15f,
        .fadePerSecond = false,
        .countedGoesHome = true,
        .countedHides = false,
        .startShows = false,
    };

    C_BubleWindow() : WashBubble(kRow) {}

    engine::Ref<C_WindowMananger> c_windowMananger;
    engine::Ref<engine::Transform> mh_buble;  // the drawn part that scales

    // One rag frame: 0.15 less alpha while above 0.3, then it counts.
    void ClearBuble() { Clear({}); }

protected:
    engine::Transform& drawnPart() const override { return *mh_buble; }
    void ReportWiped() override;
};

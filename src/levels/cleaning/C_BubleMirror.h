// A soap bubble of the mirror level: it fades by time under the rag, and a counted one hides in place.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "levels/cleaning/WashBubble.h"

class C_MirrorMananger;

class C_BubleMirror : public WashBubble {
public:
    static constexpr BubbleRow kRow{
        .fadeThreshold = 0.2f,
        .fadeStep = 15.0f,
        .fadePerSecond = true,
        .countedGoesHome = false,
        .countedHides = true,
        .startShows = true,
    };

    C_BubleMirror() : WashBubble(kRow) {}

    engine::Ref<C_MirrorMananger> c_wirrorManager;
    engine::Ref<engine::SceneObject> mh_buble;  // the drawn part that scales

    // One rag frame: 15 x frame time less alpha while above 0.2, then the action runs and it counts.
    void ClearBuble(const std::function<void()>& action) { Clear(action); }

protected:
    engine::Transform& drawnPart() const override { return mh_buble->transform(); }
    void ReportWiped() override;
};

// A soap bubble of the dishes sponge: it pops in where the sponge scrubs and pulses, and under the running
// water it fades away by time and tells the manager.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "levels/cleaning/WashBubble.h"

class C_DishesMananger;

class C_Buble : public WashBubble {
public:
    // 0.3 alpha a second while above 0; gone, it waits at its origin.
    static constexpr BubbleRow kRow{
        .fadeThreshold = 0.0f,
        .fadeStep = 0.3f,
        .fadePerSecond = true,
        .countedGoesHome = true,
        .countedHides = false,
        .startShows = false,
    };

    C_Buble() : WashBubble(kRow) {}

    engine::Ref<C_DishesMananger> c_dishesMananger;
    engine::Ref<engine::Transform> mh_buble;  // the drawn part that scales

    // Fades it out over the frames to come (IEClear).
    void ClearBuble();

protected:
    engine::Transform& drawnPart() const override { return *mh_buble; }
    void ReportWiped() override;

private:
    engine::Routine IEClear();
};

#pragma once
// One character's pose made from shared skeleton data: its current skin and the colour and
// visibility of each slot.

#include <memory>
#include <vector>

#include "SkeletonData.h"

namespace engine {

struct SlotState {
    Rgba color;
    bool visible = true;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    std::shared_ptr<const SkeletonData> SharedData() const { return data_; }
    const std::shared_ptr<const Skin>& CurrentSkin() const { return skin_; }
    // Makes `skin` the current skin (null: none) and shows its slots as it says.
    void SetSkin(std::shared_ptr<const Skin> skin);
    // Every slot back to its setup colour and visibility, then the current skin applied over that.
    void SetSlotsToSetupPose();
    const std::vector<SlotState>& Slots() const { return slots_; }

private:
    void ApplySkin();

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<SlotState> slots_;
};

}  // namespace engine

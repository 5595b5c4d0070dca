/*
 * Seeds one state per slot from the shared data, then lays the current skin over them; slots and
 * states pair up by index.
 */
#include "Skeleton.h"

namespace engine {

// Null data becomes an empty asset, so data_ can be dereferenced without a check.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {
    if (!data_->defaultSkin.empty())
        skin_ = data_->FindSkin(data_->defaultSkin);
    SetSlotsToSetupPose();
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
    ApplySkin();
}

void Skeleton::SetSlotsToSetupPose() {
    slots_.clear();
    for (const SlotData& s : data_->slots) slots_.push_back({s.color, s.visible});
    ApplySkin();
}

void Skeleton::ApplySkin() {
    if (!skin_)
        return;
    for (std::size_t i = 0; i < data_->slots.size() && i < slots_.size(); ++i) {
        // A slot the skin has no entry for keeps the state it already has.
        if (const SkinEntry* e = skin_->Find(data_->slots[i].name))
            slots_[i] = {e->color, e->visible};
    }
}

}  // namespace engine

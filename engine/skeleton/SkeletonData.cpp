/*
 * Looks up slots, animations and skins by exact name with linear scans where the first match wins,
 * and merges skins entry by entry.
 */
#include "SkeletonData.h"

#include <algorithm>

namespace engine {

void Skin::SetEntry(SkinEntry entry) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const SkinEntry& e) { return e.slot == entry.slot; });
    if (found != entries_.end()) {
        *found = std::move(entry);
    } else {
        entries_.push_back(std::move(entry));
    }
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this)
        return;
    // SetEntry replaces or appends, so a slot never gets two entries; slots that `other` does not
    // mention keep theirs.
    for (const SkinEntry& e : other.entries_) SetEntry(e);
}

// The pointer is into entries_, so a later SetEntry that appends may leave it dangling.
const SkinEntry* Skin::Find(std::string_view slot) const {
    for (const SkinEntry& e : entries_) {
        if (e.slot == slot)
            return &e;
    }
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const AnimationData& a : animations) {
        if (a.name == animation)
            return &a;
    }
    return nullptr;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view skin) const {
    for (const auto& s : skins) {
        // The list may hold null skins; they are skipped.
        if (s && s->Name() == skin)
            return s;
    }
    return nullptr;
}

const SlotData* SkeletonData::FindSlot(std::string_view slot) const {
    for (const SlotData& s : slots) {
        if (s.name == slot)
            return &s;
    }
    return nullptr;
}

}  // namespace engine

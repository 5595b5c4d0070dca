#pragma once
// A skeleton data asset: the character's slots (its authored shapes), named animations with their
// durations and named skins, shared by every skeleton made from it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/raster/Rgba.h"
#include "engine/render/raster/Shape.h"

namespace engine {

// One drawn part of the character, in skeleton units about the skeleton's origin, y up.
struct SlotData {
    std::string name;
    ShapeKind shape = ShapeKind::Ellipse;
    float x = 0.0f, y = 0.0f;  // centre
    float width = 1.0f, height = 1.0f;
    float cornerRadius = 0.0f;
    Rgba color{1, 1, 1, 1};  // setup colour
    bool visible = true;     // setup visibility
};

struct AnimationData {
    std::string name;
    float duration = 1.0f;
    float bob = 0.0f;  // how far the character rises and falls once per cycle, in skeleton units
};

// What a skin does to one slot: its colour and whether it shows.
struct SkinEntry {
    std::string slot;
    Rgba color{1, 1, 1, 1};
    bool visible = true;
};

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const std::vector<SkinEntry>& Entries() const { return entries_; }
    // Sets what the skin does to a slot, replacing an earlier entry for it.
    void SetEntry(SkinEntry entry);
    // Adds every entry of `other`; its entries win over this skin's for the same slot.
    void AddSkin(const Skin& other);
    const SkinEntry* Find(std::string_view slot) const;

private:
    std::string name_;
    std::vector<SkinEntry> entries_;
};

struct SkeletonData {
    std::string name;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    std::vector<std::shared_ptr<Skin>> skins;
    std::string defaultSkin;  // applied when a skeleton is made; empty: none

    const AnimationData* FindAnimation(std::string_view animation) const;
    // Null when no skin has that name.
    std::shared_ptr<Skin> FindSkin(std::string_view skin) const;
    const SlotData* FindSlot(std::string_view slot) const;
};

}  // namespace engine

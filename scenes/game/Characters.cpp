/*
 * Makes the one character asset in code and puts it on scene objects. RegisterCharacters stores
 * the skeleton under kCharacterSkeletonPath and AddCharacter loads it from there, so registration
 * has to come first. The asset joins a fixed list of named slots with skins that recolour them or
 * switch them on and off; a skin entry finds its slot by name, so a slot renamed in one place must
 * be renamed in the other.
 */
#include "scenes/game/Characters.h"

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "scenes/data/DressingItems.h"

namespace scenes {
namespace {

// Shifts and masks each byte out of 0xRRGGBB and scales it to 0..1: 0x9C6B43 gives 156, 107 and
// 67, so about 0.61, 0.42 and 0.26.
engine::Rgba Hex(int rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

engine::SlotData Slot(const char* name, engine::ShapeKind shape, float x, float y, float w, float h,
                      int colour, bool visible = true) {
    engine::SlotData s;
    s.name = name;
    s.shape = shape;
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    s.cornerRadius = shape == engine::ShapeKind::RoundedRectangle ? 0.12f : 0.0f;
    s.color = Hex(colour);
    s.visible = visible;
    return s;
}

struct AnimalLook {
    const char* name;
    int fur, belly, ears;
};

// The five animals (ids as the character items name them).
constexpr AnimalLook kAnimals[] = {
    {"Bear", 0x9C6B43, 0xE2C29B, 0x7A5234},   {"Bunny", 0xF1EDEA, 0xFAD1DA, 0xF7B6C6},
    {"Kitten", 0xF3A955, 0xFFE2BC, 0xD9822F}, {"Panda", 0xFAFAFA, 0xFFFFFF, 0x2B2B2B},
    {"Shiba", 0xE59A4E, 0xFFF1DC, 0xC9772F},
};

// A null result means the type has no equipment skin. MakeCharacter uses it to skip the character
// items, whose skins come from kAnimals instead.
const char* EquipmentFolder(DessingType type) {
    switch (type) {
        case DessingType::Hat:
            return "Equipment/Top/";
        case DessingType::Glass:
            return "Equipment/Mid/";
        case DessingType::Shirt:
            return "Equipment/Cloth/";
        case DessingType::Character:
            break;
    }
    return nullptr;
}

// Whatever is neither Hat nor Glass falls through to "Shirt", Character included, so call this
// only after EquipmentFolder has returned a folder.
const char* EquipmentSlot(DessingType type) {
    return type == DessingType::Hat ? "Hat" : type == DessingType::Glass ? "Glasses" : "Shirt";
}

std::shared_ptr<engine::SkeletonData> MakeCharacter() {
    using engine::ShapeKind;
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "Character";
    // Shirt, Glasses and Hat start hidden, so a character without an equipment skin wears nothing.
    data->slots = {
        Slot("EarL", ShapeKind::Ellipse, -0.3f, 0.98f, 0.28f, 0.36f, 0x9C6B43),
        Slot("EarR", ShapeKind::Ellipse, 0.3f, 0.98f, 0.28f, 0.36f, 0x9C6B43),
        Slot("Body", ShapeKind::Ellipse, 0.0f, -0.1f, 0.9f, 0.95f, 0x9C6B43),
        Slot("Belly", ShapeKind::Ellipse, 0.0f, -0.18f, 0.5f, 0.55f, 0xE2C29B),
        Slot("Shirt", ShapeKind::RoundedRectangle, 0.0f, -0.12f, 0.8f, 0.5f, 0x4FA3E0, false),
        Slot("Head", ShapeKind::Ellipse, 0.0f, 0.62f, 0.86f, 0.74f, 0x9C6B43),
        Slot("EyeL", ShapeKind::Ellipse, -0.17f, 0.68f, 0.1f, 0.13f, 0x2B2118),
        Slot("EyeR", ShapeKind::Ellipse, 0.17f, 0.68f, 0.1f, 0.13f, 0x2B2118),
        Slot("Nose", ShapeKind::Ellipse, 0.0f, 0.53f, 0.14f, 0.09f, 0x3A2A22),
        Slot("Glasses", ShapeKind::RoundedRectangle, 0.0f, 0.68f, 0.6f, 0.18f, 0x333333, false),
        Slot("Hat", ShapeKind::RoundedRectangle, 0.0f, 1.05f, 0.7f, 0.3f, 0xD9443A, false),
        Slot("FootL", ShapeKind::Ellipse, -0.24f, -0.58f, 0.3f, 0.16f, 0x7A5234),
        Slot("FootR", ShapeKind::Ellipse, 0.24f, -0.58f, 0.3f, 0.16f, 0x7A5234),
    };
    data->animations = {{"L_Idle", 1.6f, 0.03f}, {"Wave", 1.0f, 0.08f},   {"L_Happy", 0.8f, 0.35f},
                        {"L_Like", 1.0f, 0.12f}, {"C_Char", 1.2f, 0.05f}, {"C_Top", 1.0f, 0.1f},
                        {"C_mid", 1.0f, 0.06f},  {"C_Cloth", 1.0f, 0.08f}};
    for (const AnimalLook& a : kAnimals) {
        auto skin = std::make_shared<engine::Skin>(std::string("Skin/") + a.name);
        for (const char* part : {"Body", "Head", "EarL", "EarR"}) skin->SetEntry({part, Hex(a.fur), true});
        skin->SetEntry({"Belly", Hex(a.belly), true});
        skin->SetEntry({"FootL", Hex(a.ears), true});
        skin->SetEntry({"FootR", Hex(a.ears), true});
        // The other animals keep fur-coloured ears and use the ears colour on their feet alone.
        // The panda's dark ears are set after the fur loop, which has already written the same two
        // slots.
        if (std::string(a.name) == "Panda") {
            skin->SetEntry({"EarL", Hex(a.ears), true});
            skin->SetEntry({"EarR", Hex(a.ears), true});
        }
        data->skins.push_back(skin);
    }
    // Each dress-up item shows its slot in the item's own colour; a default item is the "nothing worn" one.
    for (const DressingItemRow& item : DressingItemRows()) {
        const char* folder = EquipmentFolder(item.type);
        if (!folder)
            continue;
        auto skin = std::make_shared<engine::Skin>(std::string(folder) + item.id);
        // A default item still gets an entry for its slot, but with visibility false. Putting it
        // on therefore hides whatever was worn there, where a skin without the entry would say
        // nothing about the slot.
        skin->SetEntry({EquipmentSlot(item.type),
                        {item.color.r, item.color.g, item.color.b, 1.0f},
                        !item.defaultDressing});
        data->skins.push_back(skin);
    }
    return data;
}

}  // namespace

void RegisterCharacters(engine::Resources& resources) {
    resources.Register<engine::SkeletonData>(kCharacterSkeletonPath, MakeCharacter());
}

engine::SkeletonAnimation& AddCharacter(engine::SceneObject& object, float scale) {
    object.transform().SetLocalScale({scale, scale, 1.0f});
    auto& anim = object.AddComponent<engine::SkeletonAnimation>();
    // The skeleton data goes in before the animation is chosen, because "L_Idle" is a name within
    // that data.
    anim.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(kCharacterSkeletonPath));
    anim.SetAnimation(0, "L_Idle", true);
    anim.SetSortingOrder(15);
    return anim;
}

}  // namespace scenes

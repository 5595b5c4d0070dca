// One dress-up item (a data asset loaded from the folder of its category) and the stored picks.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/DressingTypes.h"

// The asset's name (engine::Asset::name) is the last part of its path; character items are named like their
// ids.
class DressingData : public engine::Asset {
public:
    DessingType dessingType = DessingType::Character;
    std::string id;  // skin name of the character's skeleton and the value stored as the pick
    std::shared_ptr<const engine::Sprite> icon;
    int starPrice = -1;  // -1: free
    bool defaultDressing = false;

    // Reads the unlock key; a free or default item that reads 0 is stored as unlocked first.
    bool Unlocked();
    void Unlocked(bool value);
    // With nothing stored for the category the default items count as picked.
    bool Picked();

    static void SetPicked(const DressingData& dt);
    static void ClearPicked(DessingType dessingType);
    // Makes the character asset of that name the pick and unlocks it.
    static void SetPickedCharacter(const std::string& name);

    // The stored picks, empty when none (defaults are not applied).
    static std::string CharacterAnimName();
    static std::string HatAnimName();
    static std::string GlassAnimName();
    static std::string ShirtAnimName();

    std::string UnlockKey() const;
    static std::string PickKey(DessingType dessingType);

private:
    bool unlock = false;
    bool picked = false;
};

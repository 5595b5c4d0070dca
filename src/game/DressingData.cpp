/*
 * Keeps unlocks and picks in the preferences: one flag per item, and one id per category. Storing
 * a pick therefore replaces the previous one without touching other items. The unlock and picked
 * fields are copies refreshed by the getters.
 */
#include "game/DressingData.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "game/PlayerData.h"

std::string DressingData::UnlockKey() const {
    return StringDefine::UNLOCKED_DRESSING + Name(dessingType) + id;
}

std::string DressingData::PickKey(DessingType dessingType) {
    return StringDefine::CURRENT_DRESSING + Name(dessingType);
}

bool DressingData::Unlocked() {
    int value = engine::prefs().GetInt(UnlockKey(), 0);
    // Default items and those priced -1 unlock on first query, and the flag is saved, so later
    // answers no longer depend on the price.
    if (value == 0 && (starPrice == -1 || defaultDressing)) {
        engine::prefs().SetInt(UnlockKey(), 1);
        value = 1;
    }
    unlock = value == 1;
    return unlock;
}

void DressingData::Unlocked(bool value) {
    unlock = value;
    engine::prefs().SetInt(UnlockKey(), value ? 1 : 0);
}

bool DressingData::Picked() {
    const std::string stored = engine::prefs().GetString(PickKey(dessingType), "");
    // With nothing stored the default item counts as picked; after that only the matching id does.
    // The AnimName getters skip this fallback and return an empty string.
    picked = stored.empty() ? defaultDressing : stored == id;
    return picked;
}

void DressingData::SetPicked(const DressingData& dt) {
    engine::prefs().SetString(PickKey(dt.dessingType), dt.id);
}

void DressingData::ClearPicked(DessingType dessingType) {
    engine::prefs().SetString(PickKey(dessingType), "");
}

void DressingData::SetPickedCharacter(const std::string& name) {
    for (const auto& item : engine::Resources::LoadAll<DressingData>(Name(DessingType::Character))) {
        // Searches by name but stores the id. The first match is picked and unlocked; an unknown
        // name changes nothing.
        if (item->name != name)
            continue;
        SetPicked(*item);
        item->Unlocked(true);
        return;
    }
}

std::string DressingData::CharacterAnimName() {
    return engine::prefs().GetString(PickKey(DessingType::Character), "");
}
std::string DressingData::HatAnimName() {
    return engine::prefs().GetString(PickKey(DessingType::Hat), "");
}
std::string DressingData::GlassAnimName() {
    return engine::prefs().GetString(PickKey(DessingType::Glass), "");
}
std::string DressingData::ShirtAnimName() {
    return engine::prefs().GetString(PickKey(DessingType::Shirt), "");
}

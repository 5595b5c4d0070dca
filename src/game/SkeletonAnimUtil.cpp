/*
 * Assembles one skin from a character skin and up to three equipment skins, all looked up by name
 * in the skeleton's own data, and puts it on the skeleton. BuildAnim settles the character,
 * AddEquipment chooses between a given name and the stored pick, and AddPart does the lookup.
 */
#include "game/SkeletonAnimUtil.h"

#include <memory>

#include "game/DressingData.h"

namespace {

void AddPart(engine::Skin& combined, const engine::SkeletonData& data, const std::string& name) {
    // A pick without a skin of that name adds nothing rather than failing the whole look.
    if (auto skin = data.FindSkin(name))
        combined.AddSkin(*skin);
}

// A given name replaces the pick even when it is empty: it then looks up the bare folder, such as
// "Equipment/Top/", and does not fall back to the pick.
void AddEquipment(engine::Skin& combined, const engine::SkeletonData& data, const char* folder,
                  const std::optional<std::string>& given, const std::string& picked) {
    if (given)
        AddPart(combined, data, folder + *given);
    else if (!picked.empty())
        AddPart(combined, data, folder + picked);
}

}  // namespace

void SkeletonAnimUtil::BuildAnim(engine::SkeletonPlayer& skeleton, const std::string& charan,
                                 std::optional<std::string> hatan, std::optional<std::string> glassan,
                                 std::optional<std::string> shirtan) {
    const engine::SkeletonData& data = skeleton.skeletonData();
    auto combined = std::make_shared<engine::Skin>(kCombinedSkin);
    const std::string character = charan.empty() ? DressingData::CharacterAnimName() : charan;
    if (!character.empty())
        AddPart(*combined, data, "Skin/" + character);
    AddEquipment(*combined, data, "Equipment/Top/", hatan, DressingData::HatAnimName());
    AddEquipment(*combined, data, "Equipment/Mid/", glassan, DressingData::GlassAnimName());
    AddEquipment(*combined, data, "Equipment/Cloth/", shirtan, DressingData::ShirtAnimName());
    skeleton.SetSkin(combined);
    // Comes after SetSkin, so that the slots take their setup attachments from the new skin.
    skeleton.SetSlotsToSetupPose();
}

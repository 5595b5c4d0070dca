/*
 * Checks the registered game data by loading it back as the game would: sound paths must give
 * audible clips, dress-up labels must contrast with what lies behind them, and the categories must
 * keep their mix of items. The fixture registers the data in the test world's resources before
 * each test, and the tests then read it through the static Resources calls.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/ColorContrast.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "game/C_SaundMananger.h"
#include "game/DressingData.h"
#include "scenes/data/GameData.h"

namespace {

class GameDataTest : public engine::testing::TestWorld {
protected:
    void SetUp() override { scenes::RegisterGameData(world().resources()); }
};

TEST_F(GameDataTest, EverySoundSlotHasAClip) {
    const std::vector<std::string> all = C_SaundMananger::AllClipPaths();
    for (const auto& path : all) {
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length, 0.0f) << path;
    }
}

// An icon's name reads at a glance on its colour (pink "Heart" and teal "Diver" once took faint white).
TEST_F(GameDataTest, EveryDressUpIconLabelReadsOnItsColour) {
    for (DessingType type : {DessingType::Hat, DessingType::Glass, DessingType::Shirt}) {
        for (const auto& item : engine::Resources::LoadAll<DressingData>(Name(type))) {
            ASSERT_NE(item->icon, nullptr);
            const engine::Sprite& icon = *item->icon;
            // A plate with any alpha above zero counts as the background; at exactly 0 the label
            // is measured against the icon's own colour.
            const engine::Color under = icon.labelPlate.a > 0.0f ? icon.labelPlate : icon.color;
            EXPECT_GE(engine::Contrast(icon.labelColor, under), 4.5f) << item->id;
        }
    }
}

TEST_F(GameDataTest, DressUpCategoriesHaveFreeAndPricedItemsAndOneDefault) {
    for (DessingType type : {DessingType::Hat, DessingType::Glass, DessingType::Shirt}) {
        const auto items = engine::Resources::LoadAll<DressingData>(Name(type));
        EXPECT_GE(items.size(), 10u) << Name(type);
        // A starPrice of exactly -1 counts as free, and any other value, 0 included, counts as
        // priced.
        int free = 0, priced = 0, defaults = 0;
        for (const auto& item : items) {
            EXPECT_EQ(item->dessingType, type);
            EXPECT_EQ(item->name, item->id);
            EXPECT_NE(item->icon, nullptr);
            (item->starPrice == -1 ? free : priced) += 1;
            defaults += item->defaultDressing ? 1 : 0;
        }
        EXPECT_GE(free, 2) << Name(type);
        EXPECT_GE(priced, 5) << Name(type);
        EXPECT_EQ(defaults, 1) << Name(type);
    }
    std::map<std::string, bool> characters;
    for (const auto& c : engine::Resources::LoadAll<DressingData>("Character"))
        characters[c->id] = c->defaultDressing;
    // Comparing the whole map pins the ids as well as the defaults, so a new character must be
    // added here too.
    EXPECT_EQ(characters,
              (std::map<std::string, bool>{{"Kitten", true}, {"Panda", false}, {"Shiba", false}}));
    // Shiba is not the default character, so the answer can only come from the pick.
    DressingData::SetPickedCharacter("Shiba");
    EXPECT_EQ(DressingData::CharacterAnimName(), "Shiba");
}

}  // namespace

/*
 * Covers how wardrobe items are unlocked and picked through values in the preference store. Items
 * are registered as resources by category and id; the tests then call them and read or plant the
 * raw keys, one integer per item for the unlock and one string per category for the pick. Because
 * a pick belongs to the category, choosing one item changes what its neighbours report. The hand
 * sprite lookup at the end depends on the same character pick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "game/CharHand.h"
#include "game/DressingData.h"

namespace {

class DressingTest : public engine::testing::TestWorld {
protected:
    // Registers the item under its category name and id, such as Glass/glass_sun, and returns what
    // a load of that path finds, so the tests work on the item as reached through the resources.
    std::shared_ptr<DressingData> Item(DessingType type, const std::string& id, int price, bool isDefault) {
        auto d = std::make_shared<DressingData>();
        d->dessingType = type;
        d->id = id;
        d->starPrice = price;
        d->defaultDressing = isDefault;
        world().resources().Register<DressingData>(Name(type) + "/" + id, d);
        return engine::Resources::Load<DressingData>(Name(type) + "/" + id);
    }
    engine::Prefs& store() { return engine::prefs(); }
};

TEST_F(DressingTest, UnlockRulesOfFreeDefaultAndPricedItems) {
    struct Case {
        const char* id;
        int price;
        bool isDefault;
        bool unlockedAtFirst;
    };
    // A price of -1 is enough to start unlocked, and so is the default flag even at a price of 12.
    // Only the priced item without the flag starts locked.
    const Case cases[] = {
        {"hat_free", -1, false, true},
        {"hat_default", 12, true, true},
        {"hat_priced", 5, false, false},
    };
    for (const Case& c : cases) {
        auto item = Item(DessingType::Hat, c.id, c.price, c.isDefault);
        const std::string key = std::string("UNLOCKED_DRESSINGHat") + c.id;
        EXPECT_EQ(item->Unlocked(), c.unlockedAtFirst) << c.id;
        // The fallback of -1 tells a missing key from a stored 0, so reading a locked item must
        // not write anything.
        EXPECT_EQ(store().GetInt(key, -1), c.unlockedAtFirst ? 1 : -1) << c.id;  // a free read stores 1
        item->Unlocked(true);
        EXPECT_TRUE(item->Unlocked());
        item->Unlocked(false);
        EXPECT_EQ(store().GetInt(key, -1), 0);
        EXPECT_EQ(item->Unlocked(), c.unlockedAtFirst) << c.id;  // free and default items come back
        // Unlike a stored 0, a 2 is not turned back into an unlock for free or default items.
        store().SetInt(key, 2);
        EXPECT_FALSE(item->Unlocked()) << c.id;  // only exactly 1 reads as unlocked
    }
}

TEST_F(DressingTest, PickRulesWithDefaults) {
    auto def = Item(DessingType::Glass, "glass_round", -1, true);
    auto other = Item(DessingType::Glass, "glass_sun", -1, false);
    auto hat = Item(DessingType::Hat, "hat_cap", -1, true);
    // With no pick stored for the category, the default item counts as picked although nothing has
    // chosen it.
    EXPECT_TRUE(def->Picked());
    EXPECT_FALSE(other->Picked());
    EXPECT_EQ(DressingData::GlassAnimName(), "");  // defaults are not stored picks

    DressingData::SetPicked(*other);
    EXPECT_EQ(store().GetString("CURRENT_DRESSINGGlass"), "glass_sun");
    EXPECT_FALSE(def->Picked());
    EXPECT_TRUE(other->Picked());
    EXPECT_TRUE(hat->Picked());  // other categories keep their own picks
    EXPECT_EQ(DressingData::GlassAnimName(), "glass_sun");

    // Removing the stored pick is enough to bring the default back; the default itself is never
    // written.
    DressingData::ClearPicked(DessingType::Glass);
    EXPECT_TRUE(def->Picked());
    EXPECT_FALSE(other->Picked());
}

TEST_F(DressingTest, SetPickedCharacterPicksAndUnlocksByAssetName) {
    Item(DessingType::Character, "Kitten", -1, true);
    auto panda = Item(DessingType::Character, "Panda", 20, false);
    EXPECT_EQ(panda->name, "Panda");
    // The pick also unlocks the item, although it costs 20 and is not a default.
    DressingData::SetPickedCharacter("Panda");
    EXPECT_EQ(DressingData::CharacterAnimName(), "Panda");
    EXPECT_EQ(store().GetInt("UNLOCKED_DRESSINGCharacterPanda"), 1);
    DressingData::SetPickedCharacter("Nobody");  // unknown names change nothing
    EXPECT_EQ(DressingData::CharacterAnimName(), "Panda");
}

TEST_F(DressingTest, CharHandFollowsTheCharacterPick) {
    auto sprite = [](const char* n) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = n;
        return std::shared_ptr<const engine::Sprite>(s);
    };
    const auto own = sprite("own");
    // Shiba appears twice, so the check below also shows that the first match in list order wins.
    const std::vector<CharHand> hands = {{CharacterType::Kitten, sprite("kitten")},
                                         {CharacterType::Shiba, sprite("shiba")},
                                         {CharacterType::Shiba, sprite("shiba2")}};
    EXPECT_EQ(CharHand::Pick(hands, own), own);  // nothing picked
    auto shiba = Item(DessingType::Character, "Shiba", -1, false);
    DressingData::SetPicked(*shiba);
    EXPECT_EQ(CharHand::Pick(hands, own)->name, "shiba");
    // Panda has no entry in the list, so the result is the caller's own sprite, just as with no
    // pick.
    store().SetString("CURRENT_DRESSINGCharacter", "Panda");
    EXPECT_EQ(CharHand::Pick(hands, own), own);
}

}  // namespace

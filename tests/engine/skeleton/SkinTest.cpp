/*
 * Checks how skins change a skeleton's slots, without a world or frames. A skin holds entries
 * looked up by slot name, AddSkin merges one skin into another, and the skeleton shows the slot
 * data with the current skin's entries laid over it.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Rgba kBody{0.9f, 0.6f, 0.2f, 1};
constexpr Rgba kPanda{1, 1, 1, 1};
constexpr Rgba kRedHat{1, 0, 0, 1};

std::shared_ptr<SkeletonData> Character() {
    auto data = std::make_shared<SkeletonData>();
    // The hat is hidden by default, so it shows up only through a skin entry that makes it
    // visible. The tests index the slots in this order: body 0, hat 1.
    data->slots = {{.name = "body", .color = kBody}, {.name = "hat", .visible = false}};
    auto panda = std::make_shared<Skin>("Skin/Panda");
    panda->SetEntry({"body", kPanda, true});
    auto hat = std::make_shared<Skin>("Equipment/Top/Cap");
    hat->SetEntry({"hat", kRedHat, true});
    data->skins = {panda, hat};
    return data;
}

TEST(SkinTest, CombinedSkinShowsEverySkinAdded) {
    auto data = Character();
    Skeleton skeleton(data);
    auto combined = std::make_shared<Skin>("character-combined");
    combined->AddSkin(*data->FindSkin("Skin/Panda"));
    combined->AddSkin(*data->FindSkin("Equipment/Top/Cap"));
    skeleton.SetSkin(combined);
    skeleton.SetSlotsToSetupPose();
    ASSERT_EQ(skeleton.Slots().size(), 2u);
    EXPECT_EQ(skeleton.Slots()[0].color, kPanda);
    EXPECT_TRUE(skeleton.Slots()[1].visible);
    EXPECT_EQ(skeleton.Slots()[1].color, kRedHat);
    EXPECT_EQ(skeleton.CurrentSkin()->Name(), "character-combined");
}

TEST(SkinTest, NewSkinWithoutHatResetsToSetupPose) {
    auto data = Character();
    Skeleton skeleton(data);
    skeleton.SetSkin(data->FindSkin("Equipment/Top/Cap"));
    // Setting the skin is enough to show the hat; this makes sure there is something for the reset
    // to undo.
    ASSERT_TRUE(skeleton.Slots()[1].visible);
    skeleton.SetSkin(data->FindSkin("Skin/Panda"));
    skeleton.SetSlotsToSetupPose();
    // The panda skin has no entry for the hat, so the slot falls back to its hidden default.
    EXPECT_FALSE(skeleton.Slots()[1].visible);
    EXPECT_EQ(skeleton.Slots()[0].color, kPanda);
}

TEST(SkinTest, LaterSkinWinsForTheSameSlot) {
    Skin a("a"), b("b");
    a.SetEntry({"body", kBody, true});
    b.SetEntry({"body", kPanda, false});
    a.AddSkin(b);
    ASSERT_NE(a.Find("body"), nullptr);
    EXPECT_EQ(a.Find("body")->color, kPanda);
    // The entry for the same slot was replaced, not added beside the old one.
    EXPECT_EQ(a.Entries().size(), 1u);
    a.AddSkin(a);  // adding itself changes nothing
    EXPECT_EQ(a.Entries().size(), 1u);
}

TEST(SkinTest, MissingSkinIsNull) {
    EXPECT_EQ(Character()->FindSkin("Skin/Nobody"), nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Checks how a character's combined skin is put together from names passed in and picks in the
 * preference store. The fixture builds a skeleton whose skins each tint one slot in a colour of
 * their own, and Look turns the colours on show back into skin names, so a whole outfit compares
 * as one string. The animation object is reused from build to build within a test, so each build
 * must fully replace the one before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/TestWorld.h"
#include "game/DressingData.h"
#include "game/SkeletonAnimUtil.h"

namespace {

using engine::Rgba;

// A character with one slot per category; every skin colours its own slot in a colour of its own.
class BuildAnimTest : public engine::testing::TestWorld {
protected:
    void SetUp() override {
        auto data = std::make_shared<engine::SkeletonData>();
        for (const char* slot : {"Body", "Hat", "Glasses", "Shirt"}) {
            engine::SlotData s;
            s.name = slot;
            // Only Body shows without a skin, so a visible hat, pair of glasses or shirt must come
            // from a skin entry.
            s.visible = std::string(slot) == "Body";
            data->slots.push_back(s);
        }
        data->animations = {{"L_Idle", 1.0f, 0.0f}};
        int shade = 1;
        // shade is captured by reference and counts on across the calls, giving reds from 1/16 to
        // 6/16. The colours must stay different within a slot: if two skins shared one, Look would
        // name the later of them.
        auto skin = [&](const std::string& name, const char* slot) {
            auto s = std::make_shared<engine::Skin>(name);
            s->SetEntry({slot, Rgba{shade++ / 16.0f, 0, 0, 1}, true});
            data->skins.push_back(s);
        };
        skin("Skin/Panda", "Body");
        skin("Skin/Kitten", "Body");
        skin("Equipment/Top/cap", "Hat");
        skin("Equipment/Top/crown", "Hat");
        skin("Equipment/Mid/round", "Glasses");
        skin("Equipment/Cloth/tee", "Shirt");
        skeletonData = data;
        anim = &Make("Character").AddComponent<engine::SkeletonAnimation>();
        anim->SetSkeletonData(data);
    }
    // Writes the pick key directly, so no item has to be registered as a resource first.
    void Store(DessingType type, const std::string& id) {
        engine::prefs().SetString(DressingData::PickKey(type), id);
    }
    // What the character shows: for each slot, the skin that coloured it, or "-" when hidden.
    std::string Look() {
        std::string out;
        const auto& slots = anim->skeleton().Slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            // A visible slot counts as setup until a skin's entry for it matches the colour on
            // show. With only Panda and the cap applied the result is "Skin/Panda
            // Equipment/Top/cap - -".
            std::string by = slots[i].visible ? "setup" : "-";
            for (const auto& skin : skeletonData->skins)
                if (const auto* e = skin->Find(skeletonData->slots[i].name);
                    e && slots[i].visible && e->color == slots[i].color)
                    by = skin->Name();
            out += (i ? " " : "") + by;
        }
        return out;
    }

    std::shared_ptr<engine::SkeletonData> skeletonData;
    engine::SkeletonAnimation* anim = nullptr;
};

TEST_F(BuildAnimTest, GivenNamesMissingNamesAndEmptyNames) {
    struct Case {
        const char* what;
        std::string charan;
        // Here nullopt means use the stored pick and an empty string means wear nothing. charan
        // has no such difference: when it is empty, the stored character is used.
        std::optional<std::string> hatan, glassan, shirtan;
        const char* look;  // Body Hat Glasses Shirt
    };
    const Case cases[] = {
        {"no names: the stored picks", "", std::nullopt, std::nullopt, std::nullopt,
         "Skin/Panda Equipment/Top/cap Equipment/Mid/round -"},
        {"a given character", "Kitten", std::nullopt, std::nullopt, std::nullopt,
         "Skin/Kitten Equipment/Top/cap Equipment/Mid/round -"},
        {"a given hat replaces the pick", "", "crown", std::nullopt, std::nullopt,
         "Skin/Panda Equipment/Top/crown Equipment/Mid/round -"},
        {"an empty hat is no hat, not the pick", "", "", std::nullopt, std::nullopt,
         "Skin/Panda - Equipment/Mid/round -"},
        {"a given shirt where none is picked", "", std::nullopt, std::nullopt, "tee",
         "Skin/Panda Equipment/Top/cap Equipment/Mid/round Equipment/Cloth/tee"},
        {"a name without a skin adds nothing", "", "feather", "", std::nullopt, "Skin/Panda - - -"},
    };
    // No shirt is stored, so the last column stays "-" unless a row passes one.
    Store(DessingType::Character, "Panda");
    Store(DessingType::Hat, "cap");
    Store(DessingType::Glass, "round");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the last row the unknown hat does not fall back to the stored cap: a given name
        // replaces the pick even when no skin matches it.
        SkeletonAnimUtil::BuildAnim(*anim, c.charan, c.hatan, c.glassan, c.shirtan);
        EXPECT_EQ(anim->skeleton().CurrentSkin()->Name(), SkeletonAnimUtil::kCombinedSkin);
        EXPECT_EQ(Look(), c.look);
    }
}

TEST_F(BuildAnimTest, WithNothingStoredOnlyTheSetupPoseShows) {
    // Puts on Kitten and the cap first, so there is something to lose. The second call has neither
    // names nor picks, so Body goes back to its setup colour and the hat is hidden again.
    SkeletonAnimUtil::BuildAnim(*anim, "Kitten", "cap");
    SkeletonAnimUtil::BuildAnim(*anim);
    EXPECT_EQ(Look(), "setup - - -") << "a rebuild drops what the last skin showed";
}

}  // namespace

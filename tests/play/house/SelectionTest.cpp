// The game as a phone player starts it: the character selection first, then the house.
#include <gtest/gtest.h>

#include <string>

#include "HouseFixture.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/C_HauseMananger.h"
#include "game/C_Player.h"
#include "game/DressingData.h"
#include "game/PlayerData.h"
#include "game/SelectCharacter.h"
#include "scenes/select/SelectScene.h"

namespace {

// Drives the selection scene from a chosen set of stored preferences to the house. The base
// fixture seeds the preferences, brings up the data hub, loads the selection and runs one frame;
// the cases then tap cards or let time pass and check the stored choice, the previews' animations
// and the active scene. Derived fixtures change the seed or the configuration before the scene
// loads, because a returning player is passed on within two frames.
constexpr int kSelectIndex = 1;  // the selection's build index

class SelectionTest : public HouseTest {
protected:
    void SetUp() override {
        RegisterGame();
        Seed();
        BringUpDataHub();
        world().scenes().LoadScene(kSelectIndex);
        RunFrame();
    }

    SelectCharacter* select() { return engine::FindObjectOfType<SelectCharacter>(); }
    std::string activeScene() { return world().scenes().GetActiveScene().name(); }
    // Reads animation track 0. An empty track gives an empty string, so a comparison fails instead
    // of following a null entry.
    static std::string Playing(const engine::SkeletonGraphic& preview) {
        auto entry = preview.GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }
    // Needs both the scene's name and a live game manager, since the tests go on to use the
    // house's objects.
    bool InHouse() { return activeScene() == "Game" && C_GameMananger::mc_this; }
    void TapCard(const char* name) { TapUi(std::string("Canvas/Card_") + name); }
};

// A player who has chosen before.
class ReturningPlayerTest : public SelectionTest {
protected:
    // The values differ from a fresh profile, so a test can tell what the start clears (the
    // finished level) from what it keeps (9 stars, the hat).
    void Seed() override {
        engine::prefs().SetInt("IsFirstChooseCharacter", 0);
        engine::prefs().SetString("DefaultCharacter", "Shiba");
        engine::prefs().SetInt("done_level_dishes", 1);
        engine::prefs().SetInt("StarAmount", 9);
        engine::prefs().SetString("CURRENT_DRESSINGHat", "hat_party");
    }
};

TEST_F(SelectionTest, TheSelectionTakesBuildIndexOneAndANewPlayerChooses) {
    EXPECT_EQ(world().scenes().NameAt(kSelectIndex), scenes::kSelectSceneName);
    EXPECT_EQ(activeScene(), scenes::kSelectSceneName);
    ASSERT_TRUE(Base::DataManager::IsLoaded) << "the hub is up before the first scene";
    ASSERT_NE(select(), nullptr);
    EXPECT_FALSE(select()->loading->activeSelf());
    EXPECT_EQ(Playing(*select()->kitten), "C_Char");
    EXPECT_EQ(Playing(*select()->panda), "L_Idle");
    EXPECT_EQ(Playing(*select()->shiba), "L_Like");
    // 120 frames are under 2 s at 1/64 s, well short of the 20 s after which a character is picked
    // for the player.
    RunFrames(120);
    EXPECT_EQ(activeScene(), scenes::kSelectSceneName) << "it waits for the player";
}

TEST_F(SelectionTest, FirstRunPickTakesThePlayerIntoAHouseWithTheRoomCharacters) {
    TapCard("Panda");
    EXPECT_TRUE(select()->touched);
    EXPECT_EQ(Playing(*select()->panda), "L_Happy");
    EXPECT_EQ(DressingData::CharacterAnimName(), "Panda");
    EXPECT_FALSE(PlayerData::IsFirstChooseCharacter());
    ASSERT_TRUE(RunUntil([this] { return InHouse(); }, 200)) << "the house follows the happy jump";
    PlayIntro();
    for (auto& player : C_HauseMananger::mc_this->c_player) {
        ASSERT_TRUE(player->sceneObject().activeInHierarchy());
        const auto& skin = player->anim->skeleton().CurrentSkin();
        ASSERT_TRUE(skin);
        const engine::SkinEntry* fur = skin->Find("EarL");
        ASSERT_NE(fur, nullptr);
        // The expected fur colour is looked up in the same skeleton's Panda skin, so the test
        // holds no colour of its own.
        EXPECT_EQ(fur->color, player->anim->skeletonData().FindSkin("Skin/Panda")->Find("EarL")->color);
    }
    RunFrames(40);
    bool pulsing = false;
    // One icon caught above its normal size is enough, as the others may be at rest in this frame.
    for (C_Level* level : engine::FindObjectsOfType<C_Level>())
        pulsing |= level->transform().localScale().x > 1.0f;
    EXPECT_TRUE(pulsing) << "the icons pulse once a character is chosen";
}

TEST_F(SelectionTest, TwoQuickTapsPickOnlyTheFirst) {
    TapCard("Shiba");
    // The first pick must already block this tap: the choice stays Shiba and the kitten keeps its
    // idle animation.
    TapCard("Kitten");
    EXPECT_EQ(DressingData::CharacterAnimName(), "Shiba");
    EXPECT_EQ(Playing(*select()->shiba), "L_Happy");
    EXPECT_EQ(Playing(*select()->kitten), "C_Char");
}

TEST_F(SelectionTest, ANewPlayerWhoTapsNothingGetsARandomCharacterAfterTwentySeconds) {
    constexpr int frames = 1280;  // 20 s at 1/64 s
    // SetUp has run one frame, so this makes 1279 in total, one short of 20 s. The four frames
    // further down bring it to 1283, past the limit.
    RunFrames(frames - 2);
    ASSERT_NE(select(), nullptr) << "still choosing";
    EXPECT_FALSE(select()->touched);
    EXPECT_TRUE(PlayerData::IsFirstChooseCharacter());
    RunFrames(4);
    ASSERT_TRUE(select()->touched);
    const std::string picked = DressingData::CharacterAnimName();
    // The pick is random, so the preview to check is found from the stored name. An unknown name
    // gives null and stops the test before it is used.
    const engine::SkeletonGraphic* happy = picked == "Kitten"  ? select()->kitten.get()
                                           : picked == "Panda" ? select()->panda.get()
                                           : picked == "Shiba" ? select()->shiba.get()
                                                               : nullptr;
    ASSERT_NE(happy, nullptr) << picked;
    EXPECT_EQ(Playing(*happy), "L_Happy");
    ASSERT_TRUE(RunUntil([this] { return InHouse(); }, 200));
}

TEST_F(SelectionTest, APickAfterTheAutoPickChangesNothing) {
    RunFrames(1280 + 2);  // 20 s at 1/64 s, and the pick
    const std::string picked = DressingData::CharacterAnimName();
    ASSERT_FALSE(picked.empty());
    // Taps a card other than the picked one, whichever that was, so a second pick would show as a
    // changed name.
    TapCard(picked == "Kitten" ? "Panda" : "Kitten");
    EXPECT_EQ(DressingData::CharacterAnimName(), picked);
}

TEST_F(ReturningPlayerTest, PassesStraightOnWithTheDefaultCharacterAndACleanHouse) {
    // The second frame after the load; by now the selection has moved on without a tap.
    RunFrame();
    EXPECT_TRUE(InHouse());
    EXPECT_EQ(DressingData::CharacterAnimName(), "Shiba");
    // The seeded default has become the current character and its stored entry is now empty.
    EXPECT_EQ(PlayerData::DefaultCharacter(), "");
    // restartOnOpenGame is on by default: the house starts clean, the stars and the dress-up stay.
    EXPECT_EQ(engine::prefs().GetInt("done_level_dishes"), 0);
    EXPECT_EQ(PlayerData::StarAmount(), 9);
    EXPECT_EQ(DressingData::HatAnimName(), "hat_party");
}

class ReturningPlayerKeepsTheHouseTest : public ReturningPlayerTest {
protected:
    // Repeats the base steps because the setting has to change between two of them: after the hub
    // has brought up its configuration and before the selection loads and acts on it.
    void SetUp() override {
        RegisterGame();
        Seed();
        BringUpDataHub();
        Base::DataManager::GameConfig->restartOnOpenGame = false;
        world().scenes().LoadScene(kSelectIndex);
        RunFrames(2);
    }
};

TEST_F(ReturningPlayerKeepsTheHouseTest, WithoutRestartOnOpenGameTheProgressStays) {
    EXPECT_TRUE(InHouse());
    EXPECT_EQ(engine::prefs().GetInt("done_level_dishes"), 1);
}

TEST_F(ReturningPlayerTest, TheHomeSignGoesBackThroughTheSelectionToTheHouse) {
    RunFrame();
    ASSERT_TRUE(InHouse());
    // Starts again from build index 0, one scene before the selection, with the house already
    // visited once in this run.
    world().scenes().LoadScene(0);
    ASSERT_TRUE(ThroughStartUp());
    EXPECT_TRUE(InHouse());
}

}  // namespace

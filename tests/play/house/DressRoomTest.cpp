// The dress-up screen played through the real pointer path: paging, ordering, buying, the rewarded ad, the
// preview, and the characters of the house wearing what was picked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HouseFixture.h"
#include "admob/Sim.h"
#include "ads/AdsManager.h"
#include "data/EventDispatcher.h"
#include "data/ObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/C_HauseMananger.h"
#include "game/C_Player.h"
#include "game/C_PlayerLevelDone.h"
#include "game/DessingPanel.h"
#include "game/DressingData.h"
#include "game/DressingItemView.h"
#include "game/PlayerData.h"
#include "scenes/dress/DressRoomScene.h"
#include "scenes/game/Characters.h"

namespace {

using Base::Ads::AdsManager;

// Valid only while the dress-up screen is open, because the instance is dereferenced without a
// check. Tests load the scene before the first call.
DessingPanel& panel() {
    return *DessingPanel::instance;
}

// Lists the current page only, in cell order. Cells without data are skipped, namely the watch-ad
// cell and the empty places on a page that is not full.
std::vector<std::string> ShownIds() {
    std::vector<std::string> ids;
    for (const auto& cell : panel().dressingItemViews)
        if (cell->data)
            ids.push_back(cell->data->id);
    return ids;
}

void Tap(engine::testing::Finger& finger, const engine::ui::Button& button) {
    finger.Tap(UiScreenPoint(engine::ui::RectOf(button.sceneObject())));
}

// The cell showing an item; throws when it is not on the page.
DressingItemView& CellOf(const std::string& id) {
    for (const auto& cell : panel().dressingItemViews)
        if (cell->data && cell->data->id == id)
            return *cell;
    throw std::runtime_error(id + " is not on the page");
}

// The slot as the character shows it: its colour, or none when hidden.
std::optional<engine::Color> Shows(const engine::SkeletonPlayer& anim, const std::string& slot) {
    // The slot definitions and the live slots run in the same order, so the index found by name in
    // the first also serves the second. A hidden slot and an unknown name both give no value.
    const auto& data = anim.skeletonData();
    for (size_t i = 0; i < data.slots.size(); ++i) {
        if (data.slots[i].name != slot)
            continue;
        const auto& s = anim.skeleton().Slots()[i];
        if (!s.visible)
            return std::nullopt;
        return engine::Color{s.color.r, s.color.g, s.color.b, s.color.a};
    }
    return std::nullopt;
}

// Only the dress-up screen, over a category of made-up hats (and no character items at all).
class DressRoomOnly : public engine::testing::TestWorld {
protected:
    struct Hat {
        std::string id;
        int price;  // -1: free
    };
    // Builds the smallest world the screen runs in. The hats are registered as resources and the
    // dispatcher is created before the scene loads, so both are there when the panel starts. The
    // frame at the end lets the new scene run once before a test touches it.
    void Open(const std::vector<Hat>& hats) {
        scenes::RegisterCharacters(world().resources());
        scenes::RegisterDressRoom(world().resources());
        for (const Hat& h : hats) {
            auto item = std::make_shared<DressingData>();
            item->dessingType = DessingType::Hat;
            item->id = h.id;
            item->starPrice = h.price;
            item->icon = std::make_shared<engine::Sprite>();
            world().resources().Register<DressingData>("Hat/" + h.id, item);
        }
        world().scenes().AddToBuildList(DessingPanel::kSceneName, &scenes::BuildDressRoomScene);
        Make("EventDispatcher").AddComponent<Base::EventDispatcher>();
        world().scenes().LoadScene(DessingPanel::kSceneName);
        RunFrame();
    }
    // Numbers below ten get a leading zero, so sorting by name and by number gives the same order:
    // h09 comes before h10. This holds for up to 100 hats.
    static std::vector<Hat> Hats(int n, const std::string& prefix) {
        std::vector<Hat> hats;
        for (int i = 0; i < n; ++i) hats.push_back({prefix + (i < 10 ? "0" : "") + std::to_string(i), 5});
        return hats;
    }
    void TapTab(const char* type) {
        finger().Tap(UiScreenPoint(engine::ui::RectOf(*Find(std::string("DessingCanvas/Tab_") + type))));
    }
    static engine::SceneObject* Find(const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::Find(path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return o;
    }
    // The finger is tied to the world it was made with. Tests that restart the world inside a loop
    // would otherwise go on tapping in the old one, so it is made again when world() returns
    // another object.
    engine::testing::Finger& finger() {
        if (!finger_ || &world() != world_) {
            finger_ = std::make_unique<engine::testing::Finger>(world());
            world_ = &world();
        }
        return *finger_;
    }

private:
    std::unique_ptr<engine::testing::Finger> finger_;
    engine::World* world_ = nullptr;
};

TEST_F(DressRoomOnly, PagesShowSevenItemsBesideTheWatchAdCellAndAnEmptyCategoryOnePage) {
    struct Case {
        int items;
        int pages;
    };
    // With seven items to a page the count is rounded up: 8 items need 2 pages, and 15 need 3,
    // filled 7 + 7 + 1. No items still give one page.
    const Case cases[] = {{0, 1}, {1, 1}, {7, 1}, {8, 2}, {10, 2}, {15, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        RestartWorld();
        // The case's item count is part of each id, so ids from one case cannot be mistaken for
        // those of another.
        const std::vector<Hat> hats = Hats(c.items, "hat" + std::to_string(c.items) + "_");
        Open(hats);
        if (c.items == 0) {
            // The screen opens on the character tab, which has no items here either.
            EXPECT_EQ(panel().pageAmountTxt->text(), "1/1");
            EXPECT_FALSE(panel().rightPageBtn->interactable());
        }
        TapTab("Hat");
        std::vector<std::string> seen;
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            EXPECT_EQ(panel().pageAmountTxt->text(), std::to_string(page) + "/" + std::to_string(c.pages));
            ASSERT_EQ(panel().dressingItemViews.size(), 8u);
            const DressingItemView& last = *panel().dressingItemViews.back();
            EXPECT_TRUE(last.viewAdRect->activeSelf());
            EXPECT_FALSE(last.data);
            EXPECT_EQ(panel().leftPageBtn->interactable(), page > 1);
            EXPECT_EQ(panel().rightPageBtn->interactable(), page < c.pages);
            for (const auto& id : ShownIds()) seen.push_back(id);
            // The loop stops before cell 7, which holds the watch-ad offer. On the second page of
            // 10 items, cells 0 to 2 are filled and cells 3 to 6 must show the empty marker.
            for (size_t k = ShownIds().size(); k + 1 < 8; ++k)
                EXPECT_TRUE(panel().dressingItemViews[k]->noItem->activeSelf()) << "cell " << k;
            if (page < c.pages)
                Tap(finger(), *panel().rightPageBtn);
        }
        std::vector<std::string> all;
        for (const Hat& h : hats) all.push_back(h.id);
        // Comparing the whole sequence catches an item that is missing, shown twice or out of
        // order across the page breaks.
        EXPECT_EQ(seen, all) << "every item is shown once, in order";
        // Past the last page and before the first the buttons refuse.
        Tap(finger(), *panel().rightPageBtn);
        // Pages are counted from 1, so on the last page curPage equals the number of pages and the
        // extra tap must leave it there.
        EXPECT_EQ(panel().curPage, c.pages);
    }
}

TEST_F(DressRoomOnly, PickedItemsComeFirstThenUnlockedOnesEachInFolderOrderAllAtTheShownPrice) {
    // Written before the screen opens, so the pick is already known when the cells are built. The
    // key is the common prefix followed by the category name.
    engine::prefs().SetString("CURRENT_DRESSINGHat", "d_locked_picked");
    Open({{"a_locked", 5}, {"b_free", -1}, {"c_locked", 30}, {"d_locked_picked", 12}, {"e_free", -1}});
    TapTab("Hat");
    // The picked hat leads although it is locked. The free hats b and e follow, then the locked a
    // and c, each group keeping its folder order.
    EXPECT_EQ(ShownIds(),
              (std::vector<std::string>{"d_locked_picked", "b_free", "e_free", "a_locked", "c_locked"}));
    EXPECT_EQ(panel().pickedItemView.get(), &CellOf("d_locked_picked"));
    for (const auto& cell : panel().dressingItemViews) {
        if (!cell->data)
            continue;
        // The registered prices 5, 30, 12 and -1 have all been replaced in the item data by the
        // one shown price, and that includes the free hats.
        EXPECT_EQ(cell->data->starPrice, DessingPanel::kShownPrice) << cell->data->id;
        EXPECT_EQ(cell->starAmountTxt->text(), "8");
    }
}

TEST_F(DressRoomOnly, BuyingNeedsTheShownPriceAndPicksTheItemAtOnce) {
    struct Case {
        int stars;
        bool bought;
        int left;
    };
    // The cases sit around the price of 8: one star short, exactly enough, and enough for a second
    // purchase, since 17 - 8 leaves 9. The registered price of 30 plays no part.
    for (const Case& c : {Case{7, false, 7}, Case{8, true, 0}, Case{17, true, 9}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        RestartWorld();
        const std::string id = "crown" + std::to_string(c.stars);
        Open({{"free" + std::to_string(c.stars), -1}, {id, 30}, {"other" + std::to_string(c.stars), 30}});
        // Stars are set before the tab is tapped, so the cells shown for it are set up with this
        // amount.
        PlayerData::StarAmount(c.stars);
        TapTab("Hat");
        DressingItemView& cell = CellOf(id);
        EXPECT_EQ(cell.starBtn->interactable(), c.bought);
        EXPECT_EQ(cell.starBtn->GetComponent<engine::ui::Image>()->sprite(),
                  c.bought ? cell.starEnableSp : cell.starDisableSp);
        // The tap is made in the refused case too: with 7 stars the button is disabled, and
        // neither the stars, the unlock entry nor the pick may change.
        Tap(finger(), *cell.starBtn);
        EXPECT_EQ(PlayerData::StarAmount(), c.left);
        EXPECT_EQ(engine::prefs().GetInt("UNLOCKED_DRESSINGHat" + id), c.bought ? 1 : 0);
        EXPECT_EQ(DressingData::HatAnimName(), c.bought ? id : "");
        EXPECT_EQ(panel().starAmountTxt->text(), std::to_string(c.left));
        // A purchase also picks the hat, so the same cell swaps its price button for the tick and
        // the remove button without another tap.
        if (c.bought) {
            EXPECT_TRUE(cell.tick->activeSelf());
            EXPECT_TRUE(cell.removeBtn->sceneObject().activeSelf());
            EXPECT_FALSE(cell.starBtn->sceneObject().activeSelf());
            EXPECT_EQ(panel().pickedItemView.get(), &cell);
            // The other locked hat follows the new count.
            EXPECT_EQ(CellOf("other" + std::to_string(c.stars)).starBtn->interactable(), c.left >= 8);
        }
    }
}

// This world has no ads object. The tap must end in a log line and leave the stars as they were.
TEST_F(DressRoomOnly, WithoutTheAdsServiceTheWatchAdCellGivesNothing) {
    Open(Hats(3, "h"));
    PlayerData::StarAmount(7);
    Tap(finger(), *panel().dressingItemViews.back()->viewAdBtn);
    RunFrames(10);
    EXPECT_EQ(PlayerData::StarAmount(), 7);
    EXPECT_TRUE(log.Contains("AdsManager object not found"));
}

TEST_F(DressRoomOnly, TakingOffAndPickingAgainWithTheCharacterFollowing) {
    Open({{"hat_cap", -1}, {"hat_crown", -1}});
    TapTab("Hat");
    Tap(finger(), *CellOf("hat_cap").pickBtn);
    EXPECT_EQ(DressingData::HatAnimName(), "hat_cap");
    EXPECT_TRUE(CellOf("hat_cap").tick->activeSelf());
    // The slot's colour tells which hat the character wears. It is kept here to be compared after
    // the next pick.
    const std::optional<engine::Color> cap = Shows(*panel().skeletonGraphic, "Hat");
    ASSERT_TRUE(cap);
    Tap(finger(), *CellOf("hat_crown").pickBtn);
    EXPECT_EQ(DressingData::HatAnimName(), "hat_crown");
    EXPECT_FALSE(CellOf("hat_cap").tick->activeSelf()) << "the cell picked before is set up again";
    EXPECT_TRUE(CellOf("hat_cap").pickBtn->sceneObject().activeSelf());
    EXPECT_NE(Shows(*panel().skeletonGraphic, "Hat"), cap);
    Tap(finger(), *CellOf("hat_crown").removeBtn);
    EXPECT_EQ(DressingData::HatAnimName(), "");
    EXPECT_FALSE(CellOf("hat_crown").tick->activeSelf());
    EXPECT_TRUE(CellOf("hat_crown").pickBtn->sceneObject().activeSelf());
    // Taking the hat off hides the slot, so no colour comes back.
    EXPECT_EQ(Shows(*panel().skeletonGraphic, "Hat"), std::nullopt);
}

TEST_F(DressRoomOnly, ThePreviewTriesAnItemOnWithoutPickingIt) {
    Open({{"hat_crown", 30}});
    RunFrames(80);  // the greeting ends; the preview idles
    TapTab("Hat");
    Tap(finger(), *CellOf("hat_crown").previewBtn);
    // The stored pick stays empty while the character already shows the hat. The hat is locked, so
    // a preview needs no purchase.
    EXPECT_EQ(DressingData::HatAnimName(), "");
    EXPECT_TRUE(Shows(*panel().skeletonGraphic, "Hat"));
    EXPECT_EQ(panel().skeletonGraphic->GetCurrent(0)->AnimationName(), "C_Top");
    // Long enough for the try-on animation to end, after which track 0 has to be back at the idle
    // one.
    RunFrames(80);
    EXPECT_EQ(panel().skeletonGraphic->GetCurrent(0)->AnimationName(), "L_Idle");
}

// The house with the dress-up screen opened from its HUD, with the ads layer up.
class DressUpPlayTest : public HouseTest {
protected:
    // The simulated ads and the manager's statics outlive a single test, so both are reset first.
    // The settings are changed on a copy and take effect through Configure, before the game scene
    // loads. Preferences are written before that too, so the house starts with a character already
    // chosen.
    void SetUp() override {
        admob::sim::Reset();
        AdsManager::ResetStatics();
        auto sim = admob::sim::Current();
        for (auto& f : sim.formats) f.loadSeconds = 0.0f;
        sim.initSeconds = 0.0f;
        sim.drawScreen = false;
        sim.showSeconds = 0.0f;  // the ad stays up until the test closes it
        admob::sim::Configure(sim);
        RegisterGame();
        engine::prefs().SetInt("IsFirstChooseCharacter", 0);
        engine::prefs().SetString("CURRENT_DRESSINGCharacter", "Panda");
        BringUpDataHub();
        world().scenes().LoadScene("Game");
        RunFrame();
        PlayIntro();
    }
    // Puts the simulator back to its defaults, so the zero delays set above do not reach tests
    // that run later in the same process.
    void TearDown() override { admob::sim::Reset(); }

    // The screen's scene takes a moment to load, so the instance is awaited for up to 10 frames.
    // One more frame lets the panel run before it is used.
    void OpenDressUp() {
        TapUi("HUD/MainPanel/DressUp");
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(DessingPanel::instance); }, 10));
        RunFrame();
    }
    void TapTab(const char* type) { TapUi(std::string("DessingCanvas/Tab_") + type); }
    // Reads the expected colour from the skin itself, the same source the characters are dressed
    // from, so no colour is written into the tests. The folder and id must name an existing skin
    // with at least one entry.
    static engine::Color ItemColour(const std::string& folder, const std::string& id) {
        const auto& data = engine::Resources::Load<engine::SkeletonData>(scenes::kCharacterSkeletonPath);
        const auto& c = data->FindSkin(folder + id)->Entries().front().color;
        return {c.r, c.g, c.b, c.a};
    }
};

TEST_F(DressUpPlayTest, BuyAHatPickAShirtAndTheHouseCharactersWearThemOnTheWayBack) {
    // Exactly the price of one hat, so the purchase below must bring the count to 0.
    PlayerData::StarAmount(8);
    OpenDressUp();
    EXPECT_EQ(world().scenes().sceneCount(), 2) << "loaded on top of the house";
    TapTab("Hat");
    DressingItemView* party = nullptr;
    // The hat's page is not fixed, so up to three pages are searched. Paging stops once it is
    // found, which leaves its cell on screen for the tap.
    for (int page = 0; page < 3 && !party; ++page) {
        for (const auto& cell : panel().dressingItemViews)
            if (cell->data && cell->data->id == "hat_party")
                party = cell.get();
        if (!party)
            TapUi("DessingCanvas/PageRight");
    }
    ASSERT_NE(party, nullptr);
    finger.Tap(UiScreenPoint(engine::ui::RectOf(party->starBtn->sceneObject())));
    EXPECT_EQ(PlayerData::StarAmount(), 0);
    EXPECT_EQ(DressingData::HatAnimName(), "hat_party");
    EXPECT_EQ(Shows(*panel().skeletonGraphic, "Hat"), ItemColour("Equipment/Top/", "hat_party"));

    TapTab("Shirt");
    finger.Tap(UiScreenPoint(engine::ui::RectOf(CellOf("shirt_stripe").pickBtn->sceneObject())));
    EXPECT_EQ(DressingData::ShirtAnimName(), "shirt_stripe");

    // The house's props cannot be reached through the screen: the start sign under it would reload the game.
    const engine::Vector3 sign =
        engine::SceneObject::Find("Hause/HauseBody/HomeSign")->transform().position();
    TapWorld(sign + engine::Vector3{0.6f, 0.0f, 0.0f});
    RunFrames(3);
    // Both scenes must still be there: a tap that got through to the sign would have replaced
    // them.
    ASSERT_TRUE(DessingPanel::instance);
    EXPECT_NE(world().scenes().GetSceneByName("Game"), nullptr);

    TapUi("DessingCanvas/Back");
    ASSERT_TRUE(RunUntil([this] { return world().scenes().GetSceneByName("DessingRoom") == nullptr; }, 10));
    EXPECT_EQ(world().scenes().sceneCount(), 1);
    // The house characters were created before the purchase, so they must have been dressed again
    // when the screen closed.
    for (const auto& player : C_HauseMananger::mc_this->c_player) {
        EXPECT_EQ(Shows(*player->anim, "Hat"), ItemColour("Equipment/Top/", "hat_party"));
        EXPECT_EQ(Shows(*player->anim, "Shirt"), ItemColour("Equipment/Cloth/", "shirt_stripe"));
    }
    EXPECT_EQ(Shows(*C_PlayerLevelDone::mc_thic->anim, "Hat"), ItemColour("Equipment/Top/", "hat_party"));
    // Every cell went back to the pool, and the screen opens again from the same cells.
    const auto cell = engine::Resources::Load<engine::Template>(scenes::kDressingItemViewPath);
    for (const auto& copy : Base::ObjectPool::Instance->CopiesOf(*cell)) EXPECT_FALSE(copy->activeSelf());
    OpenDressUp();
    // Eight cells make up one page. Had reopening made new ones instead of reusing the pool, there
    // would be more copies.
    EXPECT_EQ(Base::ObjectPool::Instance->CopiesOf(*cell).size(), 8u);
}

TEST_F(DressUpPlayTest, ARewardedAdSeenToItsEndAddsTenStarsAndOneClosedEarlyNothing) {
    AdsManager::CheckInstance();
    // Ads are started by hand here. The frames after the wait give the first rewarded ad time to
    // load before the cell is tapped.
    AdsManager::Instance()->StartRoutine(AdsManager::DOInit());
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsInit; }, 600));
    RunFrames(120);
    PlayerData::StarAmount(7);
    OpenDressUp();
    TapTab("Hat");
    // The reference is kept across both ads, so the checks at the end look at the very cell that
    // was disabled at 7 stars.
    DressingItemView& locked = CellOf("hat_chef");
    EXPECT_FALSE(locked.starBtn->interactable());
    // The early close comes first, so the count must still be 7 when the second ad starts, and the
    // reward then makes it 7 + 10 = 17.
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "earned" : "closed early");
        finger.Tap(
            UiScreenPoint(engine::ui::RectOf(panel().dressingItemViews.back()->viewAdBtn->sceneObject())));
        ASSERT_TRUE(RunUntil([] { return admob::sim::Showing().has_value(); }, 120));
        admob::sim::CloseShowing(earned);
        RunFrames(30);
        EXPECT_EQ(PlayerData::StarAmount(), earned ? 17 : 7);
        RunFrames(120);  // the next rewarded ad loads
    }
    // 17 stars cover the price of 8, so the cell has been refreshed by the reward alone, without
    // changing tab or page.
    EXPECT_TRUE(locked.starBtn->interactable());
    EXPECT_EQ(panel().starAmountTxt->text(), "17");
}

}  // namespace

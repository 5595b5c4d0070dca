// The generic item catalogue: the current item, queries, the save list and its restore, ids
// from names; the upgrade record's single-precision values; an item's trial time.
#include <gtest/gtest.h>

#include "Base/ItemDatas.h"
#include "Base/UpgradeItem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/testing/TestWorld.h"

namespace Base {
namespace {

// Add appends to the catalogue in call order, which decides the fallback and tie cases below. The
// returned pointer shares the item with the catalogue, so a test can change it afterwards and see
// what the catalogue did to it.
class ItemDatasTest : public engine::testing::TestWorld {
protected:
    std::shared_ptr<ItemData> Add(const std::string& id, bool unlocked = false, bool owner = false,
                                  CurrencyType unlock = CurrencyType::Level) {
        auto item = std::make_shared<ItemData>();
        item->name = "Item " + id;
        item->id = id;
        item->isUnlocked = unlocked;
        item->isOwner = owner;
        item->unlock = unlock;
        catalogue.list.push_back(item);
        return item;
    }
    ItemDatas<ItemData> catalogue;
};

TEST_F(ItemDatasTest, FirstReadOfCurrentTakesTheFirstItemAndMarksIt) {
    auto a = Add("a");
    Add("b");
    // Reading has a side effect: with nothing selected or owned, the first item becomes both.
    EXPECT_EQ(catalogue.current(), a);
    EXPECT_TRUE(a->isOwner && a->isSelected);
}

TEST_F(ItemDatasTest, CurrentPrefersSelectedAndOwnedThenOwned) {
    Add("a");
    auto owned = Add("b", false, true);
    auto chosen = Add("c", false, true);
    // c stands after b and both are owned, so only the selection can make it win.
    chosen->isSelected = true;
    EXPECT_EQ(catalogue.current(), chosen);
    ItemDatas<ItemData> other;
    // An unowned item comes first, so the owned one is not found merely by position. An empty
    // catalogue gives null.
    other.list = {std::make_shared<ItemData>(), owned};
    EXPECT_EQ(other.current(), owned);
    EXPECT_EQ(ItemDatas<ItemData>{}.current(), nullptr);
}

TEST_F(ItemDatasTest, SettingCurrentSwapsTheSelectionAndRaisesOnChanged) {
    auto a = Add("a");
    auto b = Add("b");
    std::vector<std::shared_ptr<ItemData>> changed;
    // OnChanged is static and the handler captures a local vector, so it must be cleared before
    // the test ends.
    ItemDatas<ItemData>::OnChanged += [&](std::shared_ptr<ItemData> i) { changed.push_back(i); };
    // This first read marks a as current without raising OnChanged. Setting b then moves the
    // selection and raises it once, setting b again raises nothing, and null only clears the
    // selection. The list of changes therefore holds b a single time.
    catalogue.current();
    catalogue.current(b);
    catalogue.current(b);
    EXPECT_FALSE(a->isSelected);
    EXPECT_TRUE(b->isSelected);
    EXPECT_TRUE(log.Contains("ItemData Current OnChanged b"));
    catalogue.current(nullptr);
    EXPECT_FALSE(b->isSelected);
    EXPECT_EQ(changed, std::vector<std::shared_ptr<ItemData>>{b});
    ItemDatas<ItemData>::OnChanged.Clear();
}

TEST_F(ItemDatasTest, LookupsFallBackToTheCurrentItem) {
    auto a = Add("a");
    auto b = Add("b");
    b->count = 7;
    a->count = 7;
    EXPECT_EQ(catalogue.GetById("b"), b);
    // An unknown id gives the current item, not null. Nothing was selected, so that is a, the
    // first one.
    EXPECT_EQ(catalogue.GetById("zzz"), a);
    EXPECT_EQ(catalogue.GetByname("Item b"), b);
    EXPECT_EQ(catalogue.favorite(), a) << "the first of equal counts";
}

TEST_F(ItemDatasTest, UnlockQueriesFilterByKindUnlessSoft) {
    Add("a", true, false, CurrencyType::Ad);
    auto b = Add("b", true, true, CurrencyType::Hard);
    auto c = Add("c", false, false, CurrencyType::Hard);
    EXPECT_EQ(catalogue.GetUnlockedBy(CurrencyType::Hard, false), b);
    // Soft acts as no filter at all: a is returned although its kind is Ad.
    EXPECT_EQ(catalogue.GetUnlockedBy(CurrencyType::Soft, false)->id, std::optional<std::string>("a"));
    EXPECT_EQ(catalogue.GetNotUnlockedBy(CurrencyType::Hard, true), c);
    // The only Ad item is already unlocked, so nothing matches. These queries then give null and
    // do not fall back to the current item as GetById does.
    EXPECT_EQ(catalogue.GetNotUnlockedBy(CurrencyType::Ad, false), nullptr);
    EXPECT_EQ(catalogue.GetOwnerBy(CurrencyType::Soft, true), b);
    EXPECT_EQ(catalogue.GetNotUnlocked(false), c);
    EXPECT_EQ(catalogue.GetDiffirentBy(b, true)->id, std::optional<std::string>("a"));
    EXPECT_EQ(catalogue.GetAllDiffirentBy(b).size(), 2u);
}

// a is kept for being unlocked and c for its payment count of 2, while b is dropped, which leaves
// two entries in catalogue order.
TEST_F(ItemDatasTest, SaveListKeepsOwnedUnlockedOrPaidItemsReducedToTheirState) {
    auto a = Add("a", true);
    a->name = "kept out of the save";
    a->count = 4;
    Add("b")->isSelected = true;  // only selected: left out
    auto c = Add("c");
    c->isOwnerPay = 2;
    c->isOwnerBy = CurrencyType::Ad;
    auto saved = catalogue.saveList();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[0]->id, a->id);
    // The saved entries are reduced records: id, count and ownership are carried over, but the
    // name is left empty.
    EXPECT_FALSE((*saved)[0]->name.has_value());
    EXPECT_EQ((*saved)[0]->count, 4);
    EXPECT_EQ((*saved)[1]->isOwnerBy, CurrencyType::Ad);
    EXPECT_EQ((*saved)[1]->isOwnerPay, 2);
}

TEST_F(ItemDatasTest, RestoreCopiesTheStateOfKnownIdsAndSkipsOthers) {
    auto a = Add("a");
    auto b = Add("b");
    auto saved = std::make_shared<ItemData>();
    saved->id = "b";
    saved->isOwner = true;
    saved->isUnlocked = true;
    saved->isSelected = true;
    saved->count = 9;
    auto stranger = std::make_shared<ItemData>();
    stranger->id = "gone";
    stranger->isOwner = true;
    // Entries are matched by id. The unknown id and the null entry are skipped without adding
    // items or disturbing b's restore.
    catalogue.UpdateFromSaveData(engine::nrbf::List<ItemData>({saved, stranger, nullptr}));
    EXPECT_EQ(b->count, 9);
    EXPECT_TRUE(b->isOwner && b->isUnlocked);
    EXPECT_FALSE(a->isOwner);
    // b was restored as owned and selected, so it wins over a, which stands first in the list.
    EXPECT_EQ(catalogue.current(), b);
    // Having no saved list is accepted as well; the call only has to return normally.
    catalogue.UpdateFromSaveData(std::nullopt);
}

TEST_F(ItemDatasTest, IdsFromNamesAndIndexesAndReset) {
    // The id is the name in lower case with spaces and hyphens turned into underscores, so Red
    // Car-2 gives red_car_2. Nothing is trimmed: the leading space of the second name becomes the
    // underscore in _blue.
    Add("x")->name = "Red Car-2";
    Add("y")->name = " Blue";
    catalogue.UpdateIdByName();
    catalogue.UpdateIndex();
    EXPECT_EQ(catalogue.list[0]->id, std::optional<std::string>("red_car_2"));
    EXPECT_EQ(catalogue.list[1]->id, std::optional<std::string>("_blue"));
    EXPECT_EQ(catalogue.list[1]->index, 1);
    catalogue.list[1]->isOwner = true;
    catalogue.ResetData();
    EXPECT_FALSE(catalogue.list[1]->isOwner);
    EXPECT_EQ(catalogue.list[1]->count, 0);
}

TEST_F(ItemDatasTest, TrialTimeLivesInThePreferenceNamedByTheId) {
    auto a = Add("trial_item");
    // The trial's end is a tick count, here one hour after the test clock's current time.
    const std::int64_t future = engine::clock().Now().ticks + 3600 * engine::DateTime::kTicksPerSecond;
    // Stored text may carry surrounding spaces and a .00 fraction and must still read as the same
    // whole number.
    engine::prefs().SetString("trial_item", " " + std::to_string(future) + ".00 ");
    EXPECT_EQ(a->timeTrial(), future);
    EXPECT_TRUE(a->isTrial());
    // Tick 5 lies long before the current time, so the trial is over. The setter writes the plain
    // number under the item's id.
    a->timeTrial(5);
    EXPECT_EQ(engine::prefs().GetString("trial_item"), "5");
    EXPECT_FALSE(a->isTrial());

    auto b = Add("bad_trial");
    engine::prefs().SetString("bad_trial", "soon");
    // Text that is not a number reads as 0, which counts as no trial.
    EXPECT_EQ(b->timeTrial(), 0);
    EXPECT_FALSE(b->isTrial());
}

TEST(UpgradeItem, ComputesInSinglePrecision) {
    UpgradeItem u;
    // At level 3 the value is 256 with a step of 2, so the next value is 258 and the change 2.
    // Level 10 is seven steps further: 256 + 7 x 2 = 270, the maximum.
    u.currentLevel(3);
    EXPECT_EQ(u.price(), 1300);
    EXPECT_EQ(u.valueStep(), 2.0f);
    EXPECT_EQ(u.currentValue(), 256.0f);
    EXPECT_EQ(u.nextValue(), 258.0f);
    EXPECT_EQ(u.changedValue(), 2.0f);
    EXPECT_EQ(u.rewardPoint(), 150);
    EXPECT_FALSE(u.isMax());
    u.currentLevel(10);
    EXPECT_TRUE(u.isMax());
    EXPECT_EQ(u.maxValue(), 270.0f);
}

}  // namespace
}  // namespace Base

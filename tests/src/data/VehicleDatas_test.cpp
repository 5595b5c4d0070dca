/*
 * Exercises the vehicle, wheel and paint catalogues through loading, saving, resetting, forced
 * pricing, ownership and cloning. Small factories build vehicles whose ids and part names follow a
 * fixed pattern, and the tests then read the results back from the list, the log or the stored
 * preferences. Vehicles find their wheel and paint through static catalogue pointers in
 * DataManager, so a test that sets those pointers has to clear them again at its end.
 */
#include "data/VehicleDatas.h"

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PartDatas.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Base;

class VehicleDatasTest : public engine::testing::TestWorld {};
class PartDatasTest : public engine::testing::TestWorld {};
class VehicleBaseTest : public engine::testing::TestWorld {};

std::shared_ptr<UpgradeItem> Upgrade(const char* id, int level = 0) {
    auto u = std::make_shared<UpgradeItem>();
    u->id = id;
    u->name = id;
    u->currentLevel(level);
    return u;
}

// The part names "Wheel B" and "Red" matter: the ownership tests put catalogue items with these
// names in place, and a vehicle finds its parts by them.
std::shared_ptr<VehicleBase> Vehicle(int i) {
    auto v = std::make_shared<VehicleBase>();
    v->id = "car_" + std::to_string(i);
    v->name = "Car " + std::to_string(i);
    v->index = i;
    v->upgrade({Upgrade("top_speed"), Upgrade("acceleration"), Upgrade("handling"), Upgrade("nitro")});
    v->specialList({std::make_shared<SpecialItem>(SpecialItem{"wheel", "Wheel B"}),
                    std::make_shared<SpecialItem>(SpecialItem{"paint", "Red"})});
    return v;
}

std::shared_ptr<VehicleDatas> Garage(int n) {
    auto c = std::make_shared<VehicleDatas>();
    for (int i = 0; i < n; ++i) c->list.push_back(Vehicle(i));
    return c;
}

TEST_F(VehicleDatasTest, SavedLockDoesNotRelockAndListsComeBack) {
    auto c = Garage(2);
    c->list[1]->isUnlocked = true;
    auto r = std::make_shared<VehicleData>();
    r->id = "car_1";
    r->isUnlocked = false;
    r->count = 5;
    // The saved record holds one upgrade and no special parts. Loading replaces the lists instead
    // of merging them, so the vehicle goes from four upgrades to one and loses both parts.
    r->upgrade({Upgrade("top_speed", 4)});
    c->UpdateFromSaveData(std::vector<std::shared_ptr<VehicleData>>{r});
    EXPECT_TRUE(c->list[1]->isUnlocked);
    EXPECT_EQ(c->list[1]->count, 5);
    ASSERT_EQ(c->list[1]->upgrade().size(), 1u);
    EXPECT_EQ(c->list[1]->topSpeed()->currentLevel(), 4);  // the cache follows the loaded list
    EXPECT_TRUE(c->list[1]->specialList().empty());
}

TEST_F(VehicleDatasTest, SaveListKeepsOwnedUnlockedOrPaidVehiclesWithTheirLists) {
    auto c = Garage(4);
    c->list[0]->isOwner = true;
    c->list[2]->isOwnerPay = 1;
    c->list[3]->isUnlocked = true;
    // car_1 has none of the three flags and is left out. The catalogue order is kept, so the
    // second saved entry is car_2.
    const auto saved = c->saveDataList();
    ASSERT_EQ(saved->size(), 3u);
    EXPECT_EQ((*saved)[0]->id, "car_0");
    EXPECT_EQ((*saved)[1]->id, "car_2");
    // This compares pointers: the saved record shares its upgrade objects with the live vehicle,
    // so raising a level in one shows in the other.
    EXPECT_EQ((*saved)[0]->upgrade().front(), c->list[0]->upgrade().front());
    EXPECT_EQ((*saved)[0]->star, 1);
    // Reads the stored field directly, because rank() would answer with a letter worked out from
    // the stars.
    EXPECT_EQ((*saved)[0]->_rank, "");
}

TEST_F(VehicleDatasTest, ResetUnlocksOnlyTheFirstVehicles) {
    auto c = Garage(3);
    // Unlocking everything first gives the reset something to clear; otherwise the checks on the
    // later vehicles would pass without any reset.
    c->UnlockAll();
    c->ResetData();
    EXPECT_TRUE(c->list[0]->isUnlocked && c->list[0]->isOwner);
    EXPECT_FALSE(c->list[1]->isUnlocked || c->list[1]->isOwner);
    EXPECT_FALSE(c->list[2]->isUnlocked || c->list[2]->isOwner);
    EXPECT_EQ(c->list[2]->count, 0);
}

// Shared by the vehicle and paint price tests. The paint test does not read star, so its rows
// leave it at 0.
struct ForceCase {
    int position;
    int star;
    int price;
    CurrencyType currency;
};

class VehicleForceDataTest : public engine::testing::TestWorld,
                             public testing::WithParamInterface<ForceCase> {};

TEST_P(VehicleForceDataTest, StarsAndPrices) {
    auto c = Garage(16);
    // With 1 the currency varies by position; with 0, as the wheel test below shows, a position
    // that could be paid by Ad is priced by Level.
    c->ForceData(1);
    const auto& v = *c->list[GetParam().position];
    EXPECT_EQ(v.star, GetParam().star);
    EXPECT_EQ(v.price, GetParam().price);
    EXPECT_EQ(v.currencyType, GetParam().currency);
}

// In the Ad rows the price is the position divided by three: position 3 costs 1 and position 12
// costs 4. Position 15 is also a multiple of three but is priced by Level.
INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleForceDataTest,
    testing::Values(ForceCase{0, 2, 2000, CurrencyType::Level}, ForceCase{2, 2, 4000, CurrencyType::Soft},
                    ForceCase{3, 2, 1, CurrencyType::Ad}, ForceCase{7, 3, 10000, CurrencyType::Level},
                    ForceCase{12, 4, 4, CurrencyType::Ad}, ForceCase{15, 5, 20000, CurrencyType::Level}));

TEST_F(VehicleDatasTest, ForcedUpgradeValues) {
    auto c = Garage(8);
    c->ForceData(1);
    // Position 7: d 8, star 3; valueBase 190 + 190*8*0.1 = 342, valueMax 210 + 168 + 6.3 = 384.3 -> 384.
    const auto& far = *c->list[7];
    // Here d is the position plus one, and the last term of the maximum is 210 * 3 * 0.01 = 6.3,
    // which grows with the star count.
    EXPECT_EQ(far.GetUpgrade("top_speed")->valueBase, 342.0f);
    EXPECT_EQ(far.GetUpgrade("top_speed")->valueMax, 384.0f);
    EXPECT_EQ(far.GetUpgrade("top_speed")->maxLevel, 3);
    EXPECT_EQ(far.GetUpgrade("nitro")->priceBase, 200);
    EXPECT_EQ(far.GetUpgrade("nitro")->priceStep, 200);
    // Position 0 (even): speed leans down, acceleration up. d 1, star 2.
    const auto& first = *c->list[0];
    // The expected value is worked out in double and then narrowed, because EXPECT_EQ is exact and
    // 186.2 has no exact float form. The base keeps its fraction, unlike the maximum.
    EXPECT_EQ(first.GetUpgrade("top_speed")->valueBase, static_cast<float>(190 - 190 * 0.02));
    // The maximum is cut to a whole number, not rounded: 226.8 gives 226, and the 44.8 for
    // acceleration below gives 44.
    EXPECT_EQ(first.GetUpgrade("top_speed")->valueMax, 226.0f);  // -4.2 + 231 = 226.8
    EXPECT_EQ(first.GetUpgrade("acceleration")->valueBase, static_cast<float>(30 + 30 * 0.02));
    EXPECT_EQ(first.GetUpgrade("acceleration")->valueMax, 44.0f);  // 0.8 + 44
    EXPECT_EQ(first.GetUpgrade("top_speed")->priceStep, 5);
    EXPECT_EQ(first.GetUpgrade("handling")->valueBase, 44.0f);
    EXPECT_TRUE(log.Contains("Car 0 Price: 2000 - Level --- Star: 2 Price Upgrade: 100"));
}

class PaintForceDataTest : public engine::testing::TestWorld,
                           public testing::WithParamInterface<ForceCase> {};

TEST_P(PaintForceDataTest, Prices) {
    PaintDatas paints;
    // The paints stay blank because the price depends on the position in the list alone.
    for (int i = 0; i < 16; ++i) paints.list.push_back(std::make_shared<PaintBase>());
    paints.ForceData(1);
    const auto& p = *paints.list[GetParam().position];
    EXPECT_EQ(p.price, GetParam().price);
    EXPECT_EQ(p.currencyType, GetParam().currency);
}

// Outside the Ad rows the price is 100 * (2 * position + 1): position 2 gives 500 and position 15
// gives 3100. The Ad rows again use the position divided by three, so 6 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaintForceDataTest,
    testing::Values(ForceCase{0, 0, 100, CurrencyType::Level}, ForceCase{1, 0, 300, CurrencyType::Level},
                    ForceCase{2, 0, 500, CurrencyType::Soft}, ForceCase{3, 0, 1, CurrencyType::Ad},
                    ForceCase{4, 0, 900, CurrencyType::Soft}, ForceCase{5, 0, 1100, CurrencyType::Level},
                    ForceCase{6, 0, 2, CurrencyType::Ad}, ForceCase{15, 0, 3100, CurrencyType::Level}));

TEST_F(PartDatasTest, OtherUnlockTypesPriceEverythingByLevel) {
    WheelDatas wheels;
    for (int i = 0; i < 4; ++i) wheels.list.push_back(std::make_shared<WheelBase>());
    wheels.ForceData(0);
    // The same odd-number rule with the wheels' base of 250: 2 * 3 + 1 = 7, so 1750. Position 3 is
    // a telling choice, since unlock type 1 prices that paint by Ad.
    EXPECT_EQ(wheels.list[3]->price, 7 * 250);
    EXPECT_EQ(wheels.list[3]->currencyType, CurrencyType::Level);
}

TEST_F(PartDatasTest, ResetTryGetAndClone) {
    WheelDatas wheels;
    for (int i = 0; i < 3; ++i) {
        auto w = std::make_shared<WheelBase>();
        w->id = "w" + std::to_string(i);
        wheels.list.push_back(w);
    }
    wheels.UnlockAll();
    // Selection is set by hand after the unlock so that all three flags are up before the reset.
    wheels.list[1]->isSelected = true;
    wheels.ResetData();
    EXPECT_FALSE(wheels.list[1]->isUnlocked || wheels.list[1]->isOwner || wheels.list[1]->isSelected);
    // No line here assigns an index, so the 2 comes from the catalogue numbering its items by
    // position.
    EXPECT_EQ(wheels.list[2]->index, 2);
    std::shared_ptr<WheelBase> found;
    EXPECT_TRUE(wheels.TryGetById("w2", found));
    EXPECT_EQ(found, wheels.list[2]);
    // A failed lookup also overwrites the output with null, so the wheel found just before does
    // not linger in it.
    EXPECT_FALSE(wheels.TryGetById("none", found));
    EXPECT_EQ(found, nullptr);
    auto copy = wheels.Clone();
    // The clone owns its own items. If it only copied the pointers, the 9 would show up in the
    // original as well.
    copy->list[0]->count = 9;
    EXPECT_NE(wheels.list[0]->count, 9);
}

TEST_F(PartDatasTest, PaintsTakeTheirThumbnailsNames) {
    PaintDatas paints;
    auto p = std::make_shared<PaintBase>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Paint Mint";
    p->thumbnail = sprite;
    // The second paint is given no thumbnail, so the update has to get past an item without one.
    paints.list = {p, std::make_shared<PaintBase>()};
    paints.UpdateByMaterial();
    EXPECT_EQ(p->name, "Paint Mint");
    EXPECT_EQ(paints.priceBase, 100);
    EXPECT_EQ(WheelDatas().priceBase, 250);
}

TEST_F(VehicleBaseTest, TotalsAndTheMaximum) {
    auto v = Vehicle(0);
    // Four upgrades at level 2 of 2 make both totals 4 * 2 = 8.
    for (auto& u : v->upgrade()) {
        u->maxLevel = 2;
        u->currentLevel(2);
    }
    EXPECT_EQ(v->totalUpgradeLevel(), 8);
    EXPECT_EQ(v->totalMaxUpgradeLevel(), 8);
    EXPECT_FALSE(v->isUpgradeMax());  // equal totals are not past the maximum
    // Without any upgrades both totals are 1, not 0.
    VehicleBase bare;
    EXPECT_EQ(bare.totalUpgradeLevel(), 1);
    EXPECT_EQ(bare.totalMaxUpgradeLevel(), 1);
}

TEST_F(VehicleBaseTest, MissingUpgradeIsReported) {
    // With an empty upgrade list the getter returns null, the value falls back to 0, and the log
    // names the id that was looked for.
    VehicleBase bare;
    EXPECT_EQ(bare.topSpeed(), nullptr);
    EXPECT_EQ(bare.nitroValue(), 0.0f);
    EXPECT_TRUE(log.Contains("top_speed NULL or EMPTY"));
    EXPECT_TRUE(log.Contains("nitro NULL or EMPTY"));
}

TEST_F(VehicleBaseTest, PartItemsComeFromTheLiveCatalogues) {
    auto v = Vehicle(0);
    EXPECT_EQ(v->wheelItem(), nullptr);  // no live catalogue
    auto wheels = std::make_shared<WheelDatas>();
    for (const char* name : {"Wheel A", "Wheel B"}) {
        auto w = std::make_shared<WheelBase>();
        w->name = name;
        w->id = name;
        wheels->list.push_back(w);
    }
    DataManager::WheelDatas = wheels;
    // Asking an owned vehicle for its wheel also marks that catalogue wheel as owned, so
    // wheelItem() is more than a plain getter.
    v->isOwner = true;
    EXPECT_EQ(v->wheelItem(), wheels->list[1]);
    EXPECT_TRUE(wheels->list[1]->isOwner);
    // An empty template name falls back to the first wheel in the catalogue.
    v->wheel()->templateName = "";
    EXPECT_EQ(v->wheelItem(), wheels->list[0]);
    // The pointer is static and would carry this catalogue into later tests. EXPECT failures do
    // not leave the function, so the line is reached even when a check above fails.
    DataManager::WheelDatas = nullptr;
}

TEST_F(VehicleDatasTest, SetOwnerOwnsTheVehicleAndItsParts) {
    auto c = Garage(2);
    auto wheels = std::make_shared<WheelDatas>();
    auto paints = std::make_shared<PaintDatas>();
    auto w = std::make_shared<WheelBase>();
    // The wheel and the paint get a name but no id, which shows that the match with the vehicle's
    // parts is made by name.
    w->name = "Wheel B";
    wheels->list.push_back(w);
    auto p = std::make_shared<PaintBase>();
    p->name = "Red";
    paints->list.push_back(p);
    DataManager::WheelDatas = wheels;
    DataManager::PaintDatas = paints;
    // The vehicle's currency is recorded as the way it was obtained, so it is set before SetOwner
    // runs.
    c->list[1]->currencyType = CurrencyType::Ad;
    c->SetOwner(c->list[1]);
    EXPECT_TRUE(c->list[1]->isOwner && c->list[1]->isUnlocked);
    EXPECT_EQ(c->list[1]->isOwnerBy, CurrencyType::Ad);
    EXPECT_TRUE(w->isOwner && w->isUnlocked);
    EXPECT_TRUE(p->isOwner && p->isUnlocked);
    EXPECT_EQ(c->current(), c->list[1]);
    DataManager::WheelDatas = nullptr;
    DataManager::PaintDatas = nullptr;
}

TEST_F(VehicleDatasTest, Suggestions) {
    auto c = Garage(4);
    c->list[0]->isOwner = true;
    c->list[0]->isSelected = true;
    // The other vehicles keep their starting single star, which leaves car_2 as the only candidate
    // for the second suggestion.
    c->list[2]->star = 3;
    c->SetSuggestionUnlock();
    // a: first not owned after the current (car_1); b: first other not owned with more stars (car_2).
    EXPECT_EQ(c->newVehicleUnlocked_00(), c->list[1]);
    EXPECT_EQ(c->newVehicleUnlocked_01(), c->list[2]);
    // Suggestions are stored in the preferences by vehicle id, not by list position.
    EXPECT_EQ(engine::prefs().GetString("newVehicleUnlocked_01"), "car_2");
    EXPECT_TRUE(c->IsShowSuggestion());
    c->ResetSuggestionUnlock();
    EXPECT_FALSE(c->IsShowSuggestion());
    // The default "x" tells a key stored as empty from a key that is absent: an absent one would
    // return "x".
    EXPECT_EQ(engine::prefs().GetString("newVehicleUnlocked_00", "x"), "");
}

TEST_F(VehicleDatasTest, SuggestionsStayWhenEverythingIsOwned) {
    auto c = Garage(3);
    c->list[0]->isSelected = true;
    // Both suggestions are filled by hand; once everything is owned, the search finds no candidate
    // and must leave them alone instead of clearing them.
    c->newVehicleUnlocked_00(c->list[1]);
    c->newVehicleUnlocked_01(c->list[2]);
    c->UnlockAll();
    c->SetSuggestionUnlock();
    EXPECT_EQ(c->newVehicleUnlocked_00(), c->list[1]);
    EXPECT_EQ(c->newVehicleUnlocked_01(), c->list[2]);
}

TEST_F(VehicleDatasTest, NamesFromTemplates) {
    auto c = Garage(1);
    auto t = std::make_shared<engine::Template>("Super Car-X", nullptr);
    c->list[0]->objectTemplate = t;
    c->UpdateNameByTemplateName();
    EXPECT_EQ(c->list[0]->name, "Super Car-X");
    // The id is the name in lower case with both the space and the hyphen turned into underscores.
    EXPECT_EQ(c->list[0]->id, "super_car_x");
}

TEST_F(VehicleDatasTest, CloneCopiesVehiclesAndTheirUpgrades) {
    auto c = Garage(1);
    auto copy = c->Clone();
    // Changes a nested upgrade on purpose: a clone that copied the vehicles but shared their
    // upgrade objects, as the save list does, would raise the original too.
    copy->list[0]->topSpeed()->currentLevel(5);
    EXPECT_EQ(c->list[0]->topSpeed()->currentLevel(), 0);
}

}  // namespace

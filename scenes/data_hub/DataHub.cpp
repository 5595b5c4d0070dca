/*
 * Builds the four catalogues of stages, vehicles, wheels and paints from the small tables below
 * and hands them to the hub. RegisterDataHub stores them as resources under their paths;
 * AddDataHub loads them by the same paths into a new DataManager, so registering has to come
 * first. A row's position is data too: it sets the index and price of vehicles, wheels and paints,
 * so reordering rows changes game values.
 */
#include "scenes/data_hub/DataHub.h"

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

namespace scenes {

namespace {

using namespace Base;

// --- Authored values --------------------------------------------------------------------------------
// Ids as the save files of the studio's template name them ("stage_1_level_2", "car_red", "wheel_sport").
constexpr int kStages = 2;
// kLevelModes takes its size from this. Raising it without adding a mode still compiles, and the
// extra levels then get the enum's zero value.
constexpr int kLevelsPerStage = 2;
const GameMode kLevelModes[kLevelsPerStage] = {GameMode::Time, GameMode::Pvp};
struct VehicleRow {
    const char* name;
    const char* id;
};
// Ids are written out because they do not follow from the names: "Blue Van" is car_blue.
const VehicleRow kVehicles[] = {
    {"Red Car", "car_red"}, {"Blue Van", "car_blue"}, {"Green Pickup", "car_green"}};
// Used twice: for the wheel catalogue, where the id is made from the name, and for the vehicles'
// "wheel" specials. Renaming a wheel therefore changes its id as well.
const char* const kWheels[] = {"Wheel Basic", "Wheel Sport", "Wheel Offroad"};
struct PaintRow {
    const char* name;
    engine::Color color;
};
const PaintRow kPaints[] = {{"Paint White", {1, 1, 1, 1}},
                            {"Paint Red", {0.86f, 0.2f, 0.18f, 1}},
                            {"Paint Blue", {0.2f, 0.42f, 0.86f, 1}},
                            {"Paint Yellow", {0.98f, 0.8f, 0.2f, 1}}};

std::string IdOf(const std::string& name) {
    return Base::detail::IdFromName(name);
}

std::shared_ptr<StageDatas> MakeStages() {
    auto stages = std::make_shared<StageDatas>();
    for (int s = 0; s < kStages; ++s) {
        auto stage = std::make_shared<Stage>();
        stage->name = "STAGE " + std::to_string(s + 1);
        stage->id = "stage_" + std::to_string(s + 1);
        for (int l = 0; l < kLevelsPerStage; ++l) {
            auto level = std::make_shared<StageLevel>();
            level->name = "STAGE " + std::to_string(s + 1) + " LEVEL " + std::to_string(l + 1);
            // Needs the name set first. "STAGE 1 LEVEL 2" has to come out as stage_1_level_2, the
            // form the save files use.
            level->id = IdOf(*level->name);
            level->mode = kLevelModes[l];
            Mission first;
            first.name = "Finish";
            first.id = "finish";
            first.target = 1;
            Mission second;
            second.name = "Finish Fast";
            second.id = "finish_fast";
            second.target = 3;
            level->missions = {first, second};
            stage->levels.push_back(level);
        }
        stages->list.push_back(stage);
    }
    // Runs after the loops so that it sees the complete list.
    stages->UpdateIndex();
    // front() needs an element, so neither kStages nor kLevelsPerStage may be zero.
    stages->list.front()->isUnlocked = true;
    stages->list.front()->levels.front()->isUnlocked = true;
    return stages;
}

std::shared_ptr<UpgradeItem> Upgrade(const char* name, float base, float max) {
    auto u = std::make_shared<UpgradeItem>();
    u->name = name;
    u->id = IdOf(name);
    u->valueBase = base;
    u->valueMax = max;
    u->maxLevel = 5;
    u->priceBase = 100;
    u->priceStep = 50;
    return u;
}

std::shared_ptr<VehicleDatas> MakeVehicles() {
    auto vehicles = std::make_shared<VehicleDatas>();
    int i = 0;
    for (const VehicleRow& row : kVehicles) {
        auto v = std::make_shared<VehicleBase>();
        v->name = row.name;
        v->id = row.id;
        v->index = i;
        v->star = 2 + i;
        // With star = 2 + i this is (2 + 2i) * 2, so the three vehicles cost 4, 8 and 12 times
        // priceBase.
        v->price = (i + v->star) * vehicles->priceBase * 2;
        v->currencyType = i == 0 ? CurrencyType::Level : CurrencyType::Soft;
        // Only the top speed depends on the row: 190 to 210 for the first vehicle, 200 to 220 for
        // the second, 210 to 230 for the third.
        v->upgrade({Upgrade("Top Speed", 190.0f + 10.0f * i, 210.0f + 10.0f * i),
                    Upgrade("Acceleration", 30, 40), Upgrade("Handling", 40, 50), Upgrade("Nitro", 20, 30)});
        // 3 and 4 are the lengths of kWheels and kPaints, and must follow those tables if they
        // change. A fourth vehicle would wrap round to the first wheel but take the fourth paint.
        v->specialList({std::make_shared<SpecialItem>(SpecialItem{"wheel", kWheels[i % 3]}),
                        std::make_shared<SpecialItem>(SpecialItem{"paint", kPaints[i % 4].name}),
                        std::make_shared<SpecialItem>(SpecialItem{"glass", std::string("Glass Clear")})});
        vehicles->list.push_back(v);
        ++i;
    }
    vehicles->ResetData();  // the first vehicle unlocked and owned
    return vehicles;
}

// Sets index, price and currency from the list order, then opens the first item. Prices are odd
// multiples of priceBase: the four paints cost 1, 3, 5 and 7 times it. Call it only once the list
// is filled, as front() on an empty list is undefined.
template <class Catalogue>
void Price(Catalogue& catalogue) {
    for (size_t i = 0; i < catalogue.list.size(); ++i) {
        catalogue.list[i]->index = static_cast<int>(i);
        catalogue.list[i]->price = static_cast<int>(2 * i + 1) * catalogue.priceBase;
        catalogue.list[i]->currencyType = CurrencyType::Soft;
    }
    catalogue.list.front()->isUnlocked = true;
    catalogue.list.front()->isOwner = true;
}

std::shared_ptr<WheelDatas> MakeWheels() {
    auto wheels = std::make_shared<WheelDatas>();
    for (const char* name : kWheels) {
        auto w = std::make_shared<WheelBase>();
        w->name = name;
        w->id = IdOf(name);
        wheels->list.push_back(w);
    }
    Price(*wheels);
    return wheels;
}

std::shared_ptr<PaintDatas> MakePaints() {
    auto paints = std::make_shared<PaintDatas>();
    for (const PaintRow& row : kPaints) {
        auto p = std::make_shared<PaintBase>();
        p->name = row.name;
        p->id = IdOf(row.name);
        p->color = row.color;
        paints->list.push_back(p);
    }
    Price(*paints);
    return paints;
}

}  // namespace

void RegisterDataHub(engine::Resources& resources) {
    resources.Register<StageDatas>(kStageDatasPath, MakeStages());
    resources.Register<VehicleDatas>(kVehicleDatasPath, MakeVehicles());
    resources.Register<WheelDatas>(kWheelDatasPath, MakeWheels());
    resources.Register<PaintDatas>(kPaintDatasPath, MakePaints());
}

DataManager& AddDataHub(engine::SceneObject& object) {
    auto& hub = object.AddComponent<DataManager>();
    hub.bundleVersion = kBundleVersion;
    // The profile data starts as a new object for this hub, while the catalogues come from the
    // registered resources.
    hub.gameData = std::make_shared<GameData>();
    hub.stageDatas = engine::Resources::Load<StageDatas>(kStageDatasPath);
    hub.vehicleDatas = engine::Resources::Load<VehicleDatas>(kVehicleDatasPath);
    hub.wheelDatas = engine::Resources::Load<WheelDatas>(kWheelDatasPath);
    hub.painDatas = engine::Resources::Load<PaintDatas>(kPaintDatasPath);
    return hub;
}

}  // namespace scenes

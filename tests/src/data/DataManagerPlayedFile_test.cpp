// The hub reading a save file that a played game wrote (tests/data/nrbf/played.gd).
#include <gtest/gtest.h>

#include <filesystem>

#include "Base/FileData.h"
#include "data/DataManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Base;

// Id and name share one text, which is enough to identify a catalogue entry.
template <class T>
std::shared_ptr<T> Item(const char* id) {
    auto item = std::make_shared<T>();
    item->id = id;
    item->name = id;
    return item;
}

// Builds the catalogues in code, puts the recorded save file where the hub looks for it and loads
// it, so that each test starts with loading finished.
class DataManagerPlayedFileTest : public engine::testing::TestWorld {
protected:
    DataManagerPlayedFileTest() : hub(Make("DataManager").AddComponent<DataManager>()) {
        // Differs from the install version 100 in the file, so the tests can tell which number
        // came from the hub.
        hub.bundleVersion = 150;
        hub.stageDatas = std::make_shared<StageDatas>();
        for (int s = 1; s <= 2; ++s) {
            auto stage = Item<Stage>(("stage_" + std::to_string(s)).c_str());
            for (int l = 1; l <= 2; ++l) {
                // Yields stage_1_level_1 up to stage_2_level_2, two levels in each of two stages.
                const std::string id = "stage_" + std::to_string(s) + "_level_" + std::to_string(l);
                stage->levels.push_back(Item<StageLevel>(id.c_str()));
            }
            hub.stageDatas->list.push_back(stage);
        }
        // Called after the last push, since the lists were filled directly.
        hub.stageDatas->UpdateIndex();
        hub.vehicleDatas = std::make_shared<VehicleDatas>();
        hub.vehicleDatas->list = {Item<VehicleBase>("car_blue"), Item<VehicleBase>("car_red")};
        hub.wheelDatas = std::make_shared<WheelDatas>();
        hub.wheelDatas->list = {Item<WheelBase>("wheel_basic"), Item<WheelBase>("wheel_sport"),
                                Item<WheelBase>("wheel_offroad")};
        hub.painDatas = std::make_shared<PaintDatas>();
        hub.painDatas->list = {Item<PaintBase>("paint_red")};
        // The file has to be in place before DOLoad runs, or the hub would start a first-run
        // record. copy_file throws if the target exists, so the data folder must begin without a
        // save.
        std::filesystem::copy_file(std::filesystem::path(HOUSE_TEST_DATA) / "nrbf" / "played.gd",
                                   FileData::PathOf(DataManagerBase::SaveFileName()));
        // Loading finishes within this call; the tests check IsLoaded without running a frame.
        hub.StartRoutine(DataManager::DOLoad());
    }
    DataManager& hub;
};

TEST_F(DataManagerPlayedFileTest, TheProfileAndVersionsComeFromTheFile) {
    ASSERT_TRUE(DataManager::IsLoaded);
    const UserData& user = *DataManager::UserData;
    EXPECT_EQ(user.name, "Ünïcødé ✓");
    EXPECT_EQ(user.totalWin, 11);
    EXPECT_EQ(user.totalComplete, 25);
    // Larger than 2^32, so a 32-bit count could not hold it.
    EXPECT_EQ(user.totalPlay(), 123456789012);
    EXPECT_FALSE(user.isFirstTime());
    EXPECT_FALSE(user.isNew());
    EXPECT_EQ(user.versionInstall(), 100);
    // The hub's bundleVersion replaces the current version, while the install version keeps the
    // file's value.
    EXPECT_EQ(user.versionCurrent(), 150);
    EXPECT_FALSE(DataManager::GameConfig->restartOnOpenGame);
}

TEST_F(DataManagerPlayedFileTest, StagesGetTheirProgressAndLevelsReopenByRank) {
    const auto& s1 = DataManager::StageDatas->list[0];
    EXPECT_EQ(s1->count, 3);
    EXPECT_TRUE(s1->isOwner);
    EXPECT_EQ(s1->levels[0]->currentRank(), 3);
    // 61.375 has an exact binary form, so comparing the floats for equality holds.
    EXPECT_EQ(s1->levels[0]->bestRecord, 61.375f);
    EXPECT_EQ(s1->levels[0]->totalComplete, 4);
    EXPECT_TRUE(s1->levels[1]->isUnlocked);  // saved locked, but the level before has rank 3
    EXPECT_EQ(s1->levels[1]->timeTrial(), 638500000000000000);
    const auto& s2 = DataManager::StageDatas->list[1];
    EXPECT_TRUE(s2->levels[0]->isUnlocked);  // the first level of its stage
    EXPECT_TRUE(s2->levels[1]->isUnlocked);  // the level before has rank 1
}

TEST_F(DataManagerPlayedFileTest, TheSavedVehicleBringsItsOwnUpgradesAndParts) {
    const auto& car = DataManager::VehicleDatas->list[1];
    EXPECT_EQ(car->count, 9);
    EXPECT_EQ(car->isOwnerPay, 3);
    EXPECT_TRUE(car->isOwner);
    ASSERT_EQ(car->upgrade().size(), 2u);
    EXPECT_EQ(car->topSpeed()->currentLevel(), 3);
    EXPECT_EQ(car->wheel()->templateName, "Wheel_07");
    // The progress of car_red, second in the list, must not spill over to car_blue.
    EXPECT_FALSE(DataManager::VehicleDatas->list[0]->isOwner);
}

TEST_F(DataManagerPlayedFileTest, WheelsAreRestoredAndAMissingPaintListChangesNothing) {
    const auto& wheels = DataManager::WheelDatas->list;
    EXPECT_EQ(wheels[0]->count, 5);
    EXPECT_EQ(wheels[1]->isOwnerPay, 2);
    EXPECT_EQ(wheels[1]->isOwnerBy, CurrencyType::Ad);
    // The largest signed 32-bit value must come through unchanged.
    EXPECT_EQ(wheels[2]->count, 2147483647);
    // With no paint list in the file, paint_red keeps the locked state it was built with.
    EXPECT_FALSE(DataManager::PaintDatas->list[0]->isUnlocked);
}

TEST_F(DataManagerPlayedFileTest, SavingWritesWhatWasReadBack) {
    DataManager::Save();
    // Reads the file straight into a GameData, past the hub, so the checks see what was written
    // and not the live objects.
    const auto saved = FileData::Load<GameData>(DataManagerBase::SaveFileName());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userData->totalWin, 11);
    EXPECT_EQ(saved->userData->versionCurrent(), 150);
    ASSERT_TRUE(saved->stageDatas);
    EXPECT_EQ((*(*saved->stageDatas)[0]->saveLevels)[0]->currentRank(), 3);
    ASSERT_TRUE(saved->vehicleDatas);
    // Of the two cars in the catalogue only the owned one is written.
    ASSERT_EQ(saved->vehicleDatas->size(), 1u);
    EXPECT_EQ((*saved->vehicleDatas)[0]->id, "car_red");
    ASSERT_TRUE(saved->paintDatas);  // the working copy's save list replaces the missing one
}

}  // namespace

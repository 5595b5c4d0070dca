// The data hub's authored catalogues and scene values, loaded and saved as the start-up scene does.
#include <gtest/gtest.h>

#include <filesystem>

#include "Base/FileData.h"
#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "scenes/data_hub/DataHub.h"

namespace {

using namespace Base;

// The catalogues are registered in the constructor, so a test body can add the hub at once. That
// covers the first world only: a test that restarts it registers them again itself.
class DataHubContentTest : public engine::testing::TestWorld {
protected:
    DataHubContentTest() { scenes::RegisterDataHub(world().resources()); }

    // Callers read the static DataManager members as soon as this returns, with no frame run in
    // between, so the load has to finish inside StartRoutine.
    DataManager& LoadedHub() {
        DataManager& hub = scenes::AddDataHub(Make("DataManager"));
        hub.StartRoutine(DataManager::DOLoad());
        return hub;
    }
};

TEST_F(DataHubContentTest, CataloguesHoldStagesVehiclesWheelsAndPaints) {
    DataManager& hub = LoadedHub();
    // This stops the test on failure, because the lines below dereference the static catalogues
    // that the load fills.
    ASSERT_TRUE(DataManager::IsLoaded);
    EXPECT_EQ(DataManager::BundleVersion(), scenes::kBundleVersion);
    EXPECT_EQ(DataManager::StageDatas->totalLevel(), 4);
    EXPECT_EQ(DataManager::StageDatas->currentLevel()->id, "stage_1_level_1");
    EXPECT_EQ(DataManager::StageDatas->GetNextLevel(DataManager::StageDatas->currentLevel())->id,
              "stage_1_level_2");
    ASSERT_EQ(DataManager::VehicleDatas->list.size(), 3u);
    const auto& first = DataManager::VehicleDatas->list[0];
    EXPECT_TRUE(first->isOwner && first->isUnlocked);
    EXPECT_FALSE(DataManager::VehicleDatas->list[1]->isUnlocked);
    EXPECT_GT(first->topSpeedValue(), 0.0f);
    ASSERT_TRUE(first->wheelItem());
    EXPECT_EQ(first->wheelItem()->id, "wheel_basic");
    EXPECT_EQ(first->paintItem()->id, "paint_white");
    EXPECT_EQ(DataManager::WheelDatas->list.size(), 3u);
    EXPECT_EQ(DataManager::PaintDatas->list.size(), 4u);
    EXPECT_TRUE(DataManager::UserData->isFirstTime());
    EXPECT_EQ(DataManager::UserData->name, "YOU");
    // The catalogue in play is a different object from the one the hub component refers to, so
    // progress made on the static one is not made on the hub's own.
    EXPECT_NE(DataManager::WheelDatas, hub.wheelDatas);
}

TEST_F(DataHubContentTest, ProgressSurvivesARestart) {
    LoadedHub();
    // Two changes stand for the progress: a rank on the first level and ownership of the third
    // vehicle. The unlocked second level and the owned third wheel checked after the restart are
    // not set here, so they have to follow from these two.
    DataManager::StageDatas->list[0]->levels[0]->currentRank(2);
    DataManager::VehicleDatas->SetOwner(DataManager::VehicleDatas->list[2]);
    // The test makes no explicit save call, so the progress must reach the disk through the two
    // changes above or through this shutdown.
    world().Shutdown();
    RestartWorld();
    scenes::RegisterDataHub(world().resources());
    LoadedHub();
    EXPECT_FALSE(DataManager::UserData->isFirstTime());
    EXPECT_EQ(DataManager::StageDatas->list[0]->levels[0]->currentRank(), 2);
    EXPECT_TRUE(DataManager::StageDatas->list[0]->levels[1]->isUnlocked);
    EXPECT_TRUE(DataManager::VehicleDatas->list[2]->isOwner);
    // SetOwner is expected to select the vehicle too, since nothing in the test sets the current
    // one.
    EXPECT_EQ(DataManager::VehicleDatas->current(), DataManager::VehicleDatas->list[2]);
    EXPECT_TRUE(DataManager::WheelDatas->list[2]->isOwner);  // the green pickup's offroad wheels
}

TEST_F(DataHubContentTest, ThePlayedSaveFileOfTheTemplateLoadsIntoTheContent) {
    // The save has to be in place before the hub loads. Its path is derived from the application
    // identifier, and its folder is created first because copy_file does not make one. Without an
    // overwrite option the copy also throws if a save is already there.
    const auto file = FileData::PathOf(engine::application().identifier());
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(std::filesystem::path(HOUSE_TEST_DATA) / "nrbf" / "played.gd", file);
    LoadedHub();
    EXPECT_EQ(DataManager::StageDatas->list[0]->levels[0]->currentRank(), 3);
    EXPECT_TRUE(DataManager::StageDatas->list[0]->levels[1]->isUnlocked);
    EXPECT_EQ(DataManager::VehicleDatas->list[0]->count, 9);     // car_red
    EXPECT_EQ(DataManager::WheelDatas->list[1]->isOwnerPay, 2);  // wheel_sport
}

}  // namespace

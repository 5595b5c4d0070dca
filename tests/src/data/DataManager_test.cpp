/*
 * Runs the DataManager hub through loading, saving, a restart, pausing, a duplicate hub, counting
 * games and resetting. The hub component holds the scene's record and catalogues, while static
 * members expose the live data that DOLoad prepares. The tests change those statics and then look
 * at the file, at the hub's templates or at a second hub. Loading must come first, because a save
 * before it writes nothing. Two counters tell the static loaded signal apart from the hub's own
 * onLoadCompleted.
 */
#include "data/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Base/FileData.h"
#include "Base/GameStateManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace {

using namespace Base;
using engine::SceneObject;

// One stage with two levels, the least that lets a rank on the first level open the second.
std::shared_ptr<StageDatas> Stages() {
    auto c = std::make_shared<StageDatas>();
    auto stage = std::make_shared<Stage>();
    stage->id = "stage_1";
    stage->name = "STAGE 1";
    for (const char* id : {"track_1_1", "track_1_2"}) {
        auto level = std::make_shared<StageLevel>();
        level->id = id;
        level->name = id;
        stage->levels.push_back(level);
    }
    c->list.push_back(stage);
    c->UpdateIndex();
    return c;
}

// Fills a catalogue in the order of the ids given, so tests can address items by position. Neither
// type can be deduced from the ids, so the caller names both.
template <class Catalogue, class Item>
std::shared_ptr<Catalogue> Parts(std::initializer_list<const char*> ids) {
    auto c = std::make_shared<Catalogue>();
    for (const char* id : ids) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->name = id;
        c->list.push_back(item);
    }
    return c;
}

// A hub as the start-up scene holds it, in a World whose data folder outlives restarts.
class DataManagerTest : public engine::testing::TestWorld {
protected:
    // Adds a hub and fills it as a scene would. Nothing is loaded yet; a test calls LoadWith when
    // it is ready. It is called again after RestartWorld to play the second run.
    DataManager& MakeHub(int bundleVersion = 7) {
        SceneObject& o = Make("DataManager");
        auto& hub = o.AddComponent<DataManager>();
        hub.bundleVersion = bundleVersion;
        hub.gameData->userData->name = "YOU";
        hub.stageDatas = Stages();
        hub.vehicleDatas = std::make_shared<VehicleDatas>();
        auto car = std::make_shared<VehicleBase>();
        car->id = "car";
        car->name = "Car";
        hub.vehicleDatas->list.push_back(car);
        hub.wheelDatas = Parts<WheelDatas, WheelBase>({"wheel_a", "wheel_b"});
        hub.painDatas = Parts<PaintDatas, PaintBase>({"red", "blue"});
        hub.onLoadCompleted.Add([this] { ++loadCompleted; });
        DataManager::SubscribeOnLoaded([this] { ++loaded; });
        return hub;
    }

    // A first load completes within this call, which the tests rely on when they check right
    // afterwards without running a frame.
    void LoadWith(DataManager& hub) { hub.StartRoutine(DataManager::DOLoad()); }

    std::filesystem::path SaveFile() const { return FileData::PathOf(DataManagerBase::SaveFileName()); }

    int loaded = 0;
    int loadCompleted = 0;
};

TEST_F(DataManagerTest, FirstRunStartsFromTheSceneRecord) {
    DataManager& hub = MakeHub(7);
    LoadWith(hub);
    EXPECT_TRUE(DataManager::IsLoaded);
    // With no file to read, the live data is the hub's own record, the same objects and not
    // copies.
    EXPECT_EQ(DataManager::GameConfig, hub.gameData->gameConfig);
    EXPECT_EQ(DataManager::UserData, hub.gameData->userData);
    EXPECT_TRUE(DataManager::UserData->isFirstTime());
    EXPECT_TRUE(DataManager::UserData->isNew());
    EXPECT_EQ(DataManager::UserData->versionInstall(), 7);
    EXPECT_EQ(DataManager::UserData->versionCurrent(), 7);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(loadCompleted, 1);
    EXPECT_TRUE(log.Contains("NOT found"));
    // Working copies, not the scene's templates.
    ASSERT_TRUE(DataManager::StageDatas);
    EXPECT_NE(DataManager::StageDatas, hub.stageDatas);
    EXPECT_EQ(DataManager::StageDatas->list.size(), 1u);
    EXPECT_NE(DataManager::StageDatas->list[0], hub.stageDatas->list[0]);
    EXPECT_EQ(DataManager::BundleVersion(), 7);
}

TEST_F(DataManagerTest, SecondRunReadsTheProfileFromTheFile) {
    {
        // The scope ends the reference before RestartWorld, after which the hub behind it is gone.
        DataManager& hub = MakeHub(7);
        LoadWith(hub);
        DataManager::UserData->totalWin = 3;
        DataManager::StageDatas->list[0]->levels[0]->currentRank(2);
        DataManager::WheelDatas->list[1]->isOwner = true;
        world().Shutdown();  // quitting saves
    }
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    RestartWorld();
    EXPECT_FALSE(DataManager::IsLoaded);
    // A newer build, 9 after 7: the install version must stay 7 while the current one moves to 9.
    DataManager& hub = MakeHub(9);
    LoadWith(hub);
    EXPECT_FALSE(DataManager::UserData->isFirstTime());
    EXPECT_FALSE(DataManager::UserData->isNew());
    EXPECT_EQ(DataManager::UserData->versionInstall(), 7);
    EXPECT_EQ(DataManager::UserData->versionCurrent(), 9);
    EXPECT_EQ(DataManager::UserData->totalWin, 3);
    EXPECT_EQ(DataManager::StageDatas->list[0]->levels[0]->currentRank(), 2);
    // Nothing unlocked this level directly; it opens because the level before it has rank 2.
    EXPECT_TRUE(DataManager::StageDatas->list[0]->levels[1]->isUnlocked);
    EXPECT_TRUE(DataManager::WheelDatas->list[1]->isOwner);
    EXPECT_FALSE(hub.wheelDatas->list[1]->isOwner);  // the template stays as authored
}

TEST_F(DataManagerTest, ALoadAfterLoadingReadsNothing) {
    DataManager& hub = MakeHub();
    LoadWith(hub);
    const auto user = DataManager::UserData;
    // Puts a file on disk, so that a second read would be possible and could replace the live
    // objects.
    DataManager::Save();
    LoadWith(hub);
    EXPECT_EQ(loaded, 2);         // at once
    EXPECT_EQ(loadCompleted, 1);  // one frame later
    RunFrame();
    EXPECT_EQ(loadCompleted, 2);
    // Pointer equality shows that the profile object was kept, not rebuilt.
    EXPECT_EQ(DataManager::UserData, user);
}

TEST_F(DataManagerTest, SaveBeforeLoadingWritesNothing) {
    DataManager& hub = MakeHub();
    DataManager::Save();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(log.Contains("[DataManager] Save skipped"));
    // Pausing also saves, so it must be held back before loading as well.
    world().SetPaused(true);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    world().SetPaused(false);
    LoadWith(hub);
    // Had either save gone through, this load would find a file and no longer count as the first
    // run.
    EXPECT_TRUE(DataManager::UserData->isFirstTime());
    EXPECT_EQ(DataManager::UserData->name, "YOU");
}

TEST_F(DataManagerTest, PauseSavesTheFile) {
    DataManager& hub = MakeHub();
    LoadWith(hub);
    DataManager::UserData->totalComplete = 5;
    world().SetPaused(true);
    // Reads the file separately, because the live object already holds 5 whether or not a save
    // took place.
    const auto saved = FileData::Load<GameData>(DataManagerBase::SaveFileName());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userData->totalComplete, 5);
}

TEST_F(DataManagerTest, TheFileHoldsAllEightLists) {
    DataManager& hub = MakeHub();
    LoadWith(hub);
    DataManager::PaintDatas->list[0]->isUnlocked = true;
    DataManager::Save();
    const auto saved = FileData::Load<GameData>(DataManagerBase::SaveFileName());
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->stageDatas && saved->vehicleDatas && saved->wheelDatas && saved->paintDatas);
    ASSERT_TRUE(saved->glassDatas && saved->characterDatas);
    // MakeHub sets no glass or character catalogue, yet their lists are written, empty but not
    // null.
    EXPECT_TRUE(saved->glassDatas->empty());
    EXPECT_TRUE(saved->characterDatas->empty());
    EXPECT_EQ(saved->stageDatas->size(), 1u);
    EXPECT_EQ(saved->paintDatas->size(), 1u);  // only red is unlocked or owned
}

TEST_F(DataManagerTest, SaveWithoutAHubIsReported) {
    DataManager::Save();
    EXPECT_TRUE(log.Contains("DataManager NULL"));
}

TEST_F(DataManagerTest, ASecondHubRemovesItself) {
    DataManager& first = MakeHub();
    SceneObject& other = Make("Another");
    other.AddComponent<DataManager>();
    // A Ref, because the object is destroyed during the test and the Ref then reads as empty.
    const engine::Ref<SceneObject> second(&other);
    RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(DataManager::BundleVersion(), first.bundleVersion);
    EXPECT_EQ(engine::application().targetFrameRate, 60);
    // The surviving hub sits in the persistent scene, so it is not tied to the scene it was made
    // in.
    EXPECT_EQ(&first.sceneObject().scene(), &world().scenes().persistentScene());
}

TEST_F(DataManagerTest, GameStatesCountPlaysAndCompletions) {
    DataManager& hub = MakeHub();
    LoadWith(hub);
    Make("States").AddComponent<GameStateManager>();
    auto& user = *DataManager::UserData;
    GameStateManager::Ready();
    // A play counts on the step from Ready to Play; the resume from Pause below leaves the total
    // at 1.
    GameStateManager::Play();
    EXPECT_EQ(user.totalPlay(), 1);
    GameStateManager::Pause();
    GameStateManager::Play();
    EXPECT_EQ(user.totalPlay(), 1);  // from Pause, not Ready
    GameStateManager::GameOver();
    // A lost game counts as complete too, but not as a win: after GameOver and Complete the totals
    // are 2 complete and 1 won.
    EXPECT_EQ(user.totalComplete, 1);
    EXPECT_EQ(user.totalWin, 0);
    GameStateManager::Complete();
    EXPECT_EQ(user.totalComplete, 2);
    EXPECT_EQ(user.totalWin, 1);
}

TEST_F(DataManagerTest, DebugTextShowsStageLevelAndCounters) {
    DataManager& hub = MakeHub();
    SceneObject& label = Make("PlayerInfo");
    auto& text = label.AddComponent<engine::ui::Text>();
    hub.playerInfo = engine::Ref<engine::ui::Text>(&text);
    LoadWith(hub);
    DataManager::UserData->totalWin = 2;
    DataManager::UserData->totalComplete = 3;
    DataManager::UserData->levelPoint(1.5f);
    hub.UpdateInfo();
    EXPECT_EQ(text.text(),
              "PLAYER INFO\nStage - Level: STAGE 1 - track_1_1\nWin - Compelete - Play: 2 - 3 - 0\n"
              "Win - Lose Streak: 0 - 0\nPoint: 1.5");
}

TEST_F(DataManagerTest, ResetDataStartsTheLiveDataOver) {
    DataManager& hub = MakeHub(7);
    LoadWith(hub);
    DataManager::UserData->totalWin = 4;
    DataManager::WheelDatas->list[1]->isOwner = true;
    // A preference lives outside the save file, and the reset must clear it too.
    engine::prefs().SetInt("done_level_dishes", 1);
    DataManager::Save();
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    // Runs with data already loaded, so removing the file is not enough: the live profile and
    // catalogues have to start over as well.
    hub.ResetData();
    EXPECT_TRUE(log.Contains("ResetData DONE!"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(engine::prefs().HasKey("done_level_dishes"));
    EXPECT_EQ(DataManager::UserData->totalWin, 0);
    EXPECT_TRUE(DataManager::UserData->isFirstTime());
    EXPECT_FALSE(DataManager::WheelDatas->list[1]->isOwner);
    // What a later save writes is the fresh record, not the old progress.
    world().SetPaused(true);
    const auto saved = FileData::Load<GameData>(DataManagerBase::SaveFileName());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userData->totalWin, 0);
}

TEST_F(DataManagerTest, UnlockAllOpensTheGarage) {
    DataManager& hub = MakeHub();
    LoadWith(hub);
    hub.UnlockAll();
    // Looks at one item from each of three catalogues; the wheel is judged by ownership, the car
    // and the paint by being unlocked.
    EXPECT_TRUE(DataManager::VehicleDatas->list[0]->isUnlocked);
    EXPECT_TRUE(DataManager::WheelDatas->list[1]->isOwner);
    EXPECT_TRUE(DataManager::PaintDatas->list[1]->isUnlocked);
}

}  // namespace

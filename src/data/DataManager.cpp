/*
 * Holds the game's live configuration, profile and catalogues in statics, and moves them to and
 * from the saved record. Loading starts from the authored data, lays the saved record over it,
 * settles the version fields and then tells the listeners. Saving gathers the live objects back
 * into gameData and is refused until a load has finished. Game state, upgrade and debug events
 * refresh the info text, and state changes also update the play counters.
 */
#include "data/DataManager.h"

#include <exception>
#include <string>

#include "Base/GameStateManager.h"
#include "Base/TextOf.h"
#include "analytics/NumberText.h"
#include "data/DebugMode.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Base {

std::shared_ptr<Base::GameConfig> DataManager::GameConfig;
std::shared_ptr<Base::UserData> DataManager::UserData;
std::shared_ptr<Base::StageDatas> DataManager::StageDatas;
std::shared_ptr<Base::VehicleDatas> DataManager::VehicleDatas;
std::shared_ptr<Base::WheelDatas> DataManager::WheelDatas;
std::shared_ptr<Base::PaintDatas> DataManager::PaintDatas;
bool DataManager::IsLoaded = false;
engine::Event<> DataManager::OnLoaded;
engine::Ref<DataManager> DataManager::instance;

namespace {

// An independent copy of a game record: its configuration and profile are copied, not shared.
std::shared_ptr<GameData> CopyOf(const GameData& data) {
    // The copy constructor duplicates just the pointers to the configuration and profile, so both
    // are replaced with copies of their own below.
    auto copy = std::make_shared<GameData>(data);
    if (data.gameConfig)
        copy->gameConfig = std::make_shared<GameConfig>(*data.gameConfig);
    if (data.userData)
        copy->userData = std::make_shared<UserData>(*data.userData);
    return copy;
}

template <class Catalogue>
std::shared_ptr<Catalogue> CloneOrNull(const std::shared_ptr<Catalogue>& catalogue) {
    return catalogue ? catalogue->Clone() : nullptr;
}

}  // namespace

// The statics would outlive the world, so they are emptied when this service object is destroyed.
// The next world then starts as not loaded and without old listeners.
DataManager::LiveDataOfWorld::~LiveDataOfWorld() {
    GameConfig = nullptr;
    UserData = nullptr;
    StageDatas = nullptr;
    VehicleDatas = nullptr;
    WheelDatas = nullptr;
    PaintDatas = nullptr;
    IsLoaded = false;
    OnLoaded.Clear();
}

void DataManager::SubscribeOnLoaded(LoadedDelegate handler) {
    OnLoaded.Add(std::move(handler));
}
void DataManager::UnsubscribeOnLoaded(const LoadedDelegate& handler) {
    OnLoaded.Remove(handler);
}

std::int32_t DataManager::BundleVersion() {
    return instance ? instance->bundleVersion : 0;
}

void DataManager::OnCreate() {
    try {
        if (instance && instance.get() != this) {
            // A second hub goes away at the end of the frame but still finishes this step.
            engine::Destroy(&sceneObject());
        } else {
            DataManagerBase::OnCreate();
            instance = engine::Ref<DataManager>(this);
            // Ties the live data to the world: the service's destructor clears it.
            engine::world().Service<LiveDataOfWorld>();
        }
        engine::DontDestroyOnLoad(sceneObject());
        engine::application().targetFrameRate = 60;
        // A second hub subscribes here as well; OnDestroy takes the same three handlers off again.
        GameStateManager::OnGameStateChanged += engine::Bind(this, &DataManager::HandleGameStateChanged);
        VehicleBase::OnUpgradeChanged += engine::Bind(this, &DataManager::HandleUpgradeChanged);
        DebugMode::OnChanged += engine::Bind(this, &DataManager::HandleDebugChanged);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[DataManager] Exception: ") + e.what());
    }
}

void DataManager::OnDestroy() {
    GameStateManager::OnGameStateChanged -= engine::Bind(this, &DataManager::HandleGameStateChanged);
    VehicleBase::OnUpgradeChanged -= engine::Bind(this, &DataManager::HandleUpgradeChanged);
    DebugMode::OnChanged -= engine::Bind(this, &DataManager::HandleDebugChanged);
}

void DataManager::OnPause(bool paused) {
    // The return from a pause does not save. Quitting saves whatever saveOnPause says.
    if (paused && saveOnPause)
        Save();
}

void DataManager::OnQuit() {
    Save();
}

engine::Routine DataManager::DOLoad() {
    co_await instance->Load();
}

// An install version of 0 marks a profile that has not been through here, so it is flagged new and
// stamped with this build. Otherwise the stamp stays as it was and only the current version moves
// on. UserData must not be null.
void DataManager::ApplyVersions() {
    if (UserData->versionInstall() != 0) {
        UserData->isFirstTime(false);
        UserData->isNew(false);
    } else {
        UserData->isNew(true);
        UserData->versionInstall(bundleVersion);
    }
    UserData->versionCurrent(bundleVersion);
}

engine::Routine DataManager::Load() {
    // A repeated load leaves the data alone and just notifies again, with a frame between the two
    // events, so late callers still get their callbacks.
    if (IsLoaded) {
        OnLoaded.Raise();
        co_await engine::EndOfFrame{};
        onLoadCompleted.Raise();
        co_await engine::EndOfFrame{};
        co_return;
    }
    // Kept for ResetData: loading replaces gameData with the file's record.
    firstRun_ = CopyOf(*gameData);
    // The authored values go in first, so whatever the saved record lacks keeps its starting
    // value.
    TakeLiveData();

    if (auto saved = DataManagerBase::Load<GameData>()) {
        gameData = saved;
        if (saved->gameConfig)
            GameConfig = saved->gameConfig;
        if (saved->userData)
            UserData = saved->userData;
        // TakeLiveData has just set this flag to true; finding a saved record proves an earlier
        // run.
        if (UserData)
            UserData->isFirstTime(false);
        // The catalogues stay clones of the authored ones and take in the saved item data. The
        // saved record does not replace them.
        if (StageDatas)
            StageDatas->UpdateFromSaveData(saved->stageDatas);
        if (VehicleDatas)
            VehicleDatas->UpdateFromSaveData(saved->vehicleDatas);
        if (WheelDatas)
            WheelDatas->UpdateFromSaveData(saved->wheelDatas);
        if (PaintDatas)
            PaintDatas->UpdateFromSaveData(saved->paintDatas);
    }
    if (UserData)
        ApplyVersions();

    // Set before the events, so that a listener which saves is not turned away by SaveLiveData.
    IsLoaded = true;
    OnLoaded.Raise();
    onLoadCompleted.Raise();
    co_await engine::EndOfFrame{};
}

void DataManager::Save() {
    if (!instance) {
        engine::Log::Error("DataManager NULL");
        return;
    }
    // The store has already logged a failure.
    instance->SaveLiveData();
}

SaveResult DataManager::SaveLiveData() {
    // Before the first load the live records are missing: writing then would replace the player's file
    // with an empty record.
    if (!IsLoaded) {
        engine::Log::Warning("[DataManager] Save skipped: the data has not loaded yet");
        return {false, "the data has not loaded yet"};
    }
    // The statics are the current objects and may have been replaced since loading, so the record
    // is pointed at them again. A catalogue that is null leaves its earlier list in the record.
    gameData->gameConfig = GameConfig;
    gameData->userData = UserData;
    if (StageDatas)
        gameData->stageDatas = StageDatas->saveDataList();
    if (VehicleDatas)
        gameData->vehicleDatas = VehicleDatas->saveDataList();
    if (WheelDatas)
        gameData->wheelDatas = WheelDatas->saveList();
    if (PaintDatas)
        gameData->paintDatas = PaintDatas->saveList();
    return Save<GameData>(gameData);
}

void DataManager::HandleGameStateChanged(GameState state, GameState last, std::any) {
    if (UserData) {
        // Only the step from Ready to Play counts as a play, so returning to Play from another
        // state adds nothing. A finished game raises totalComplete whether won or lost, and a win
        // raises totalWin as well: one win and one loss give 2 and 1.
        if (state == GameState::Play && last == GameState::Ready) {
            UserData->totalPlay(UserData->totalPlay() + 1);
        } else if (state == GameState::GameOver || state == GameState::Complete) {
            UserData->totalComplete += 1;
            if (state == GameState::Complete)
                UserData->totalWin += 1;
        }
    }
    UpdateInfo();
}

void DataManager::HandleUpgradeChanged(std::shared_ptr<UpgradeItem>) {
    UpdateInfo();
}

void DataManager::HandleDebugChanged(bool) {
    UpdateInfo();
}

void DataManager::UpdateInfo() {
    // The text needs all three, and events can arrive before the data has loaded.
    if (!playerInfo || !UserData || !StageDatas)
        return;
    const auto stage = StageDatas->current();
    const auto level = StageDatas->currentLevel();
    const Base::UserData& user = *UserData;
    playerInfo->SetText("PLAYER INFO\nStage - Level: " + (stage ? TextOf(stage->name) : std::string()) +
                        " - " + (level ? TextOf(level->name) : std::string()) +
                        "\nWin - Compelete - Play: " + std::to_string(user.totalWin) + " - " +
                        std::to_string(user.totalComplete) + " - " + std::to_string(user.totalPlay()) +
                        "\nWin - Lose Streak: " + std::to_string(user.winStreak()) + " - " +
                        std::to_string(user.loseStreak()) + "\nPoint: " + ShortestText(user.levelPoint()));
}

// Unlocks items in the live catalogues, not the authored ones; the change reaches the file with
// the next save.
void DataManager::UnlockAll() {
    if (VehicleDatas)
        VehicleDatas->UnlockAll();
    if (WheelDatas)
        WheelDatas->UnlockAll();
    if (PaintDatas)
        PaintDatas->UnlockAll();
}

// The configuration and profile are shared with gameData, so changes to them show in the record at
// once. The catalogues are cloned, which keeps play from changing the authored ones; their state
// returns to the record when saving.
void DataManager::TakeLiveData() {
    GameConfig = gameData->gameConfig;
    UserData = gameData->userData;
    StageDatas = CloneOrNull(stageDatas);
    VehicleDatas = CloneOrNull(vehicleDatas);
    WheelDatas = CloneOrNull(wheelDatas);
    PaintDatas = CloneOrNull(painDatas);
    if (UserData)
        UserData->isFirstTime(true);
}

void DataManager::StartFromFirstRun() {
    // A fresh copy is taken so that play after this reset does not alter firstRun_, and a later
    // reset finds the same starting values.
    gameData = CopyOf(firstRun_ ? *firstRun_ : *gameData);
    TakeLiveData();
    if (UserData)
        ApplyVersions();
}

void DataManager::ResetData() {
    Reset();
    // The authored catalogues are reset before the live ones are rebuilt, because
    // StartFromFirstRun clones them and would otherwise carry over their old state.
    if (stageDatas)
        stageDatas->ResetData();
    if (vehicleDatas)
        vehicleDatas->ResetData();
    if (wheelDatas)
        wheelDatas->ResetData();
    if (painDatas)
        painDatas->ResetData();
    // The live records go back to a first run too, or the next save would write the old progress back.
    if (IsLoaded)
        StartFromFirstRun();
    engine::Log::Info("ResetData DONE!");
}

}  // namespace Base

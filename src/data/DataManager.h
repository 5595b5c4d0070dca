#pragma once
// The game's data hub: loads the save file at start-up, publishes the live configuration, profile and
// template catalogues, counts plays and completions from the game states, and saves everything back on
// pause, on quit and when asked.
#include <any>
#include <cstdint>
#include <memory>

#include "Base/DataManagerBase.h"
#include "Base/GameState.h"
#include "Base/UpgradeItem.h"
#include "data/GameData.h"
#include "data/PartDatas.h"
#include "data/StageDatas.h"
#include "data/VehicleDatas.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Base {

class DataManager : public DataManagerBase {
public:
    using LoadedDelegate = engine::Delegate<void()>;

    // --- Scene values ------------------------------------------------------------------------------
    std::int32_t bundleVersion = 0;
    // The first-run record: what a player without a save file starts with.
    std::shared_ptr<GameData> gameData = std::make_shared<GameData>();
    std::shared_ptr<Base::StageDatas> stageDatas;
    std::shared_ptr<Base::VehicleDatas> vehicleDatas;
    std::shared_ptr<Base::WheelDatas> wheelDatas;
    std::shared_ptr<Base::PaintDatas> painDatas;
    engine::Event<> onLoadCompleted;
    engine::Ref<engine::ui::Text> playerInfo;

    // --- Live data ---------------------------------------------------------------------------------
    static std::shared_ptr<Base::GameConfig> GameConfig;
    static std::shared_ptr<Base::UserData> UserData;
    static std::shared_ptr<Base::StageDatas> StageDatas;
    static std::shared_ptr<Base::VehicleDatas> VehicleDatas;
    static std::shared_ptr<Base::WheelDatas> WheelDatas;
    static std::shared_ptr<Base::PaintDatas> PaintDatas;
    // Set when loading has finished; never cleared.
    static bool IsLoaded;

    static void SubscribeOnLoaded(LoadedDelegate handler);
    static void UnsubscribeOnLoaded(const LoadedDelegate& handler);
    // The live hub's build number; 0 without a hub.
    static std::int32_t BundleVersion();
    // True while a hub is live.
    static bool HasInstance() { return static_cast<bool>(instance); }

    // Runs the live hub's Load as a child routine (the start-up scene waits on it). Needs a live hub.
    static engine::Routine DOLoad();
    engine::Routine Load();
    // Writes the live hub's data into the save file ("DataManager NULL" without a hub).
    static void Save();
    // Writes this hub's live data into the save file; does nothing before the data has loaded.
    SaveResult SaveLiveData();
    using DataManagerBase::Save;

    void UpdateInfo();
    void UnlockAll();
    // Deletes the preferences and the save file, resets the scene's catalogues and starts the live data
    // over from the first-run record.
    void ResetData();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void HandleGameStateChanged(GameState state, GameState last, std::any data);
    void HandleUpgradeChanged(std::shared_ptr<UpgradeItem> item);
    void HandleDebugChanged(bool on);
    // Live records from gameData and fresh working copies of the catalogues, as a first run starts.
    void TakeLiveData();
    // The live data of a first run, versions included.
    void StartFromFirstRun();
    void ApplyVersions();

    // Clears the live data when the World that holds the hub ends, so the next run starts unloaded.
    struct LiveDataOfWorld {
        ~LiveDataOfWorld();
    };

    static engine::Event<> OnLoaded;
    static engine::Ref<DataManager> instance;
    std::shared_ptr<GameData> firstRun_;
};

}  // namespace Base

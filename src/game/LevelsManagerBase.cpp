#include "game/LevelsManagerBase.h"

#include <memory>

#include "analytics/FirebaseManager.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "game/C_GameMananger.h"
#include "game/C_PlayerLevelDone.h"
#include "game/C_ReturnButton.h"
#include "game/MainPanel.h"
#include "game/PanelManager.h"
#include "game/PlayerData.h"

namespace {
// A finished task never opens again, so what it earns is kept with the win itself: a quit during the
// celebration must not lose the profile's count.
void CountCompletion() {
    std::shared_ptr<Base::UserData> user = Base::DataManager::UserData;
    if (!user)
        return;
    user->totalComplete++;
    if (Base::DataManager::HasInstance())
        Base::DataManager::Save();
}
}  // namespace

void LevelsManagerBase::OnDoneLevel() {
    // The winning move ended after Back was tapped: the task is being left without its win, so nothing is
    // stored and its icon stays dirty.
    if (!C_GameMananger::IsPlaying(eLevel)) {
        engine::Log::Info("OnDoneLevel after leaving:" + Name(eLevel));
        return;
    }
    C_ReturnButton::mc_thic->f_DiactivButton();
    Base::FirebaseManager::LogLevelComplete(Name(eLevel), "");
    PlayerData::DoneLevel(eLevel);
    PanelManager::instance->mainPanel->IncReaseStar();
    CountCompletion();
}

engine::Routine LevelsManagerBase::IEReturnWin() {
    co_await C_PlayerLevelDone::mc_thic->IEActivAnimation();
    // For shoes, screen 7, the task id is 6 and the room 6 / 4 = 1.
    C_GameMananger::f_ReturnWinLevel(RoomOf(eLevel), c_remuveHauseLevel, LevelIdOf(eLevel));
}

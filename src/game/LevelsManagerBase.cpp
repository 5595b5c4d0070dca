/*
 * Runs the shared end of a task: OnDoneLevel records the result, and IEReturnWin waits for the
 * celebration before handing back to the house.
 */
#include "game/LevelsManagerBase.h"

#include "analytics/FirebaseManager.h"
#include "game/C_GameMananger.h"
#include "game/C_PlayerLevelDone.h"
#include "game/C_ReturnButton.h"
#include "game/MainPanel.h"
#include "game/PanelManager.h"
#include "game/PlayerData.h"

void LevelsManagerBase::OnDoneLevel() {
    C_ReturnButton::mc_thic->f_DiactivButton();
    Base::FirebaseManager::LogLevelComplete(Name(eLevel), "");
    PlayerData::DoneLevel(eLevel);
    PanelManager::instance->mainPanel->IncReaseStar();
}

engine::Routine LevelsManagerBase::IEReturnWin() {
    co_await C_PlayerLevelDone::mc_thic->IEActivAnimation();
    // For shoes, screen 7, the task id is 6 and the room 6 / 4 = 1.
    C_GameMananger::f_ReturnWinLevel(RoomOf(eLevel), c_remuveHauseLevel, LevelIdOf(eLevel));
}

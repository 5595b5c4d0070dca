/*
 * Switches the gameplay scene between the house and the task screens. A request stores its target
 * in e_level and starts IELoadLevel, which raises the blur, turns everything off through
 * OffLevels, turns the target on through OnLevels, waits for a running room-complete sequence,
 * sets the HUD and lowers the blur. OnStart shows the first screen directly, without that routine.
 * A win also leaves its room, icon and level id in fields, which are read only after the blur is
 * up.
 */
#include "game/C_GameMananger.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/C_BorderAuto.h"
#include "game/C_ButtonHause.h"
#include "game/C_DoneRoom.h"
#include "game/C_HauseAnimation.h"
#include "game/C_HauseMananger.h"
#include "game/C_Level.h"
#include "game/C_Particle.h"
#include "game/C_PlayerLevelDone.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/C_SaundMananger.h"
#include "game/C_StartAndEndHause.h"
#include "game/DressingData.h"
#include "game/LevelMenu.h"
#include "game/LevelPool.h"
#include "game/LevelsManagerBase.h"
#include "game/MainPanel.h"
#include "game/PanelManager.h"
#include "game/PlayerData.h"

void C_GameMananger::OnStart() {
    if (!mc_this)
        mc_this = engine::Ref<C_GameMananger>(this);
    OffLevels();
    mh_buttonHause->SetActive(false);
    c_saundMananger->f_Init();
    c_borderAuto->StartGame();
    c_particle->f_Init();
    c_returnButton->f_Init();
    c_playerLevelDone->f_Intit();
    if (C_Preloader* preloader = engine::FindObjectOfType<C_Preloader>())
        preloader->f_Init();
    // These go before OnLevels, which reads the room and level ids on the hause path and moves
    // _idSaund on.
    _idRoom = 0;
    _idLevel = 0;
    _countWinLevel = 0;
    _idSaund = 1;
    OnLevels();
}

bool C_GameMananger::IsPlaying(E_Level task) {
    // With no manager registered the answer is true, so a task can still count its win without
    // one.
    return !mc_this || mc_this->e_level == task;
}

void C_GameMananger::f_ChoiseLevel(E_Level level) {
    C_GameMananger& self = *mc_this;
    self.e_level = level;
    self.StartRoutine("IELoadLevel", self.IELoadLevel());
}

void C_GameMananger::f_ReturnWinLevel(int id, engine::Ref<C_Level> remuveLevel, int idLevel) {
    (void)remuveLevel;  // the icon is taken from the level menu instead
    C_GameMananger& self = *mc_this;
    self._idRoom = id;
    self.e_level = E_Level::hause;
    self._idLevel = idLevel;
    self._countWinLevel++;
    // idLevel is zero-based while the task values of E_Level start one higher: idLevel 0 looks up
    // the icon of value 1.
    self.m_remuveLevel = self.levelMenu->Get(static_cast<E_Level>(idLevel + 1));
    engine::Log::Info("m_remuveLevel:" + Name(self.m_remuveLevel->e_level) +
                      " e_level:" + Name(self.e_level));
    self.StartRoutine("IELoadLevel", self.IELoadLevel());
}

void C_GameMananger::Return() {
    // IsPlaying turns false for the task from this line on, before the blur has even started to
    // rise.
    e_level = E_Level::returnHause;
    StartRoutine("IELoadLevel", IELoadLevel());
}

// Hides every screen without asking which was shown, because e_level already names the new one by
// the time a switch gets here.
void C_GameMananger::OffLevels() {
    engine::Ref<C_ButtonHause>(mh_buttonHause->GetComponent<C_ButtonHause>())->HideMenuLeft();
    mh_buttonHause->SetActive(false);
    mh_startLevel->SetActive(false);
    mh_hauseLevel->SetActive(false);
    levelPool->HideAll();
}

void C_GameMananger::OnLevels() {
    switch (e_level) {
        case E_Level::start:
            mh_hauseLevel->SetActive(true);
            c_hauseAnimation->f_Init();
            c_startAndEndHause->f_Init();
            break;
        case E_Level::hause:
            mh_hauseLevel->SetActive(true);
            mh_buttonHause->SetActive(true);
            engine::Log::Info("RemuveList");
            // This can start the room-complete sequence, which is why IELoadLevel checks
            // m_doneWorkRoom right after OnLevels.
            c_hauseMananger->RemuveList(_idRoom, m_remuveLevel, _idLevel);
            c_hauseAnimation->f_Init();
            C_SaundMananger::f_BGSaund(0);
            break;
        case E_Level::returnHause:
            mh_hauseLevel->SetActive(true);
            mh_buttonHause->SetActive(true);
            engine::Log::Info("ReturnLevel 1111111");
            C_ButtonHause::mc_this->ReturnLevel();
            c_hauseMananger->ReturnHause();
            c_hauseAnimation->f_Init();
            C_SaundMananger::f_BGSaund(0);
            break;
        case E_Level::hauseStart:
            mh_hauseLevel->SetActive(true);
            mh_buttonHause->SetActive(true);
            engine::Ref<C_ButtonHause>(mh_buttonHause->GetComponent<C_ButtonHause>())->StartGame();
            c_hauseMananger->f_Init();
            c_hauseAnimation->f_Init();
            if (!PlayerData::IsFirstChooseCharacter()) {
                // The default character is handed over once and then emptied, so a later entry
                // does not overwrite the pick. It is stored before the SetSkin calls below.
                if (!PlayerData::DefaultCharacter().empty()) {
                    DressingData::SetPickedCharacter(PlayerData::DefaultCharacter());
                    PlayerData::DefaultCharacter("");
                }
                C_HauseMananger::mc_this->SetSkin();
                C_PlayerLevelDone::mc_thic->SetSkin();
                C_HauseMananger::mc_this->StartPulse();
            }
            break;
        case E_Level::hauseDone:
            mh_hauseLevel->SetActive(true);
            c_startAndEndHause->f_DoneGame();
            C_SaundMananger::f_BGSaund(0);
            break;
        default: {
            // A task screen, taken from the pool and started once per entry.
            engine::Ref<Level> level = levelPool->Get(e_level);
            level->sceneObject().SetActive(true);
            level->mananger->StartGame();
            C_SaundMananger::f_BGSaund(_idSaund);
            break;
        }
    }
    // Every screen moves the slot, not just tasks. From start, slot 1 becomes 2, hauseStart makes
    // it 3, and the first task plays 3; that task and the house after it move it to 2 for the next
    // task.
    _idSaund = NextSaund(_idSaund);
}

void C_GameMananger::SetHudMode() {
    PanelManager& hud = *PanelManager::instance;
    MainPanel& main = *hud.mainPanel;
    // start and hauseDone are not tasks either, so they get the house HUD as well.
    const bool house = !IsTask(e_level);
    main.ShowGameObjects(house);
    main.chooseCharacterBtn->sceneObject().SetActive(house);
    main.ShowStarInLevel(!house);
}

engine::Routine C_GameMananger::IELoadLevel() {
    // C_Level ignores taps while this is false, so no second task can be opened from an icon as
    // the blur rises.
    isDoneLoadLevel = false;
    co_await C_Preloader::IEActivPreloader();

    c_hauseAnimation->f_DoneWork();
    OffLevels();
    C_Particle::f_DoneWork();
    // Makes a celebration still in progress park itself for good, so the task awaiting it does not
    // go on after its screen is gone.
    C_PlayerLevelDone::f_OffPlayer();
    C_SaundMananger::f_SaundClickDone();
    // A tool's loop ends with its task: the task's own stop never runs once its object is off.
    C_SaundMananger::f_SaundLongDone();
    OnLevels();

    // A room-complete sequence started by OnLevels has already cleared the flag.
    while (!C_DoneRoom::m_doneWorkRoom) {
        // Icons stay closed during this wait even so, since C_Level also checks m_doneWorkRoom. A
        // sequence that runs to its end lowers the blur and raises it again, so the screen is
        // covered when the loop ends.
        isDoneLoadLevel = true;
        co_await engine::NextFrame{};
    }
    engine::Log::Info("C_DoneRoom.m_doneWorkRoom _this.e_level :" + Name(e_level));

    if (PanelManager::instance)
        SetHudMode();

    if (e_level == E_Level::hause || e_level == E_Level::returnHause) {
        engine::Log::Info("m_remuveLevel:" + (m_remuveLevel ? Name(m_remuveLevel->e_level) : std::string()));
        // m_remuveLevel is kept after a win, so a later return by Back passes the same task to
        // DoneLevel again.
        if (m_remuveLevel)
            levelPool->DoneLevel(m_remuveLevel->e_level);
        // The hint comes once, and only after a win: 9 stars do not show it, 10 do, and the flag
        // is stored before it appears.
        if (e_level == E_Level::hause && !PlayerData::IsFirstBuyCharacter() &&
            PlayerData::StarAmount() >= 10) {
            PlayerData::IsFirstBuyCharacter(true);
            panelManager->mainPanel->ShowHint();
        }
    }
    if (e_level == E_Level::hauseStart && (PlayerData::IsDoneGame() || PlayerData::IsDoneAllLevel()))
        panelManager->mainPanel->ShowRestart();

    co_await C_Preloader::IEDiactivPreloader();
    C_Preloader::f_OnOffPreloader(e_level == E_Level::start);
    // The return button comes on only after the blur has gone, and only over a task.
    if (IsTask(e_level))
        C_ReturnButton::mc_thic->f_ActivButton();
    // When no sequence held the switch, this is the point where icon taps are accepted again.
    isDoneLoadLevel = true;
}

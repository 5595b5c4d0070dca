// Root of the gameplay scene: starts the shared components and is the only place where screens change.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/E_Level.h"

class C_SaundMananger;
class C_Arrows;
class C_Particle;
class C_StartAndEndHause;
class C_BorderAuto;
class C_ReturnButton;
class C_StartMananger;
class C_HauseMananger;
class C_PlayerLevelDone;
class C_HauseAnimation;
class C_Level;
class PanelManager;
class LevelPool;
class LevelMenu;

class C_GameMananger : public engine::Behaviour {
public:
    E_Level e_level = E_Level::start;
    engine::Ref<C_SaundMananger> c_saundMananger;
    engine::Ref<C_Arrows> c_arrows;  // not used here
    engine::Ref<C_Particle> c_particle;
    engine::Ref<C_StartAndEndHause> c_startAndEndHause;
    engine::Ref<C_BorderAuto> c_borderAuto;
    engine::Ref<C_ReturnButton> c_returnButton;
    engine::Ref<C_StartMananger> c_startMananger;  // not used here
    engine::Ref<C_HauseMananger> c_hauseMananger;
    engine::Ref<C_PlayerLevelDone> c_playerLevelDone;
    engine::Ref<C_HauseAnimation> c_hauseAnimation;
    engine::Ref<engine::SceneObject> mh_buttonHause;
    engine::Ref<engine::SceneObject> mh_startLevel;
    engine::Ref<engine::SceneObject> mh_hauseLevel;
    engine::Ref<PanelManager> panelManager;
    engine::Ref<LevelPool> levelPool;
    engine::Ref<LevelMenu> levelMenu;

    static inline engine::Ref<C_GameMananger> mc_this;

    // Gate for task-icon taps: false from the start of a switch until its end.
    bool isDoneLoadLevel = false;

    void OnStart() override;

    // False once a switch has turned away from the task screen `task` (Back tapped): the task's object
    // plays on under the blur until the switch hides it, but a win it reaches then does not count.
    static bool IsPlaying(E_Level task);
    static void f_ChoiseLevel(E_Level level);
    static void f_ReturnWinLevel(int id, engine::Ref<C_Level> remuveLevel, int idLevel);
    void Return();

    // The music slot for the next task screen (1, 2 or 3).
    int idSaund() const { return _idSaund; }
    // The rotation of music slots over screen switches: 1, 2, 3, 1, ...
    static constexpr int NextSaund(int id) { return id + 1 == 4 ? 1 : id + 1; }

private:
    engine::Routine IELoadLevel();
    void OffLevels();
    void OnLevels();
    void SetHudMode();

    int _idRoom = 0;
    engine::Ref<C_Level> m_remuveLevel;
    int _idLevel = 0;
    int _countWinLevel = 0;
    int _idSaund = 1;
};

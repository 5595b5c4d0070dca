// The house hub: one list of dirty icons per room, the icon pulse, and cleaning an icon after a win.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Curve.h"
#include "game/E_Level.h"

class C_GameMananger;
class C_Level;
class C_Player;

class C_HauseMananger : public engine::Behaviour {
public:
    using Icons = std::vector<engine::Ref<C_Level>>;

    E_Level e_level = E_Level::start;                       // not used
    engine::Ref<C_GameMananger> c_gameMananger;             // not used
    std::array<engine::Ref<C_Level>, kTaskCount> c_levels;  // by LevelId
    std::array<engine::Ref<C_Player>, kRoomCount> c_player;
    Icons mc_kitchen, mc_room, mc_cabinet, mc_bedroom, mc_loft;
    engine::Curve ac_scaleLevel;

    static inline engine::Ref<C_HauseMananger> mc_this;

    void f_Init();
    void AddListStart();
    void RemuveList(int idRoom, engine::Ref<C_Level> idLevelTransform, int idLevel);
    void ReturnHause();
    void SetSkin();
    static void OffAnimations();
    void DiactivAnimation();
    void ActivAnimationAndScale();

    // Starts a pulse cycle (IEScaleLevel); each cycle starts the next one when it ends.
    void StartPulse();
    engine::Routine IEScaleLevel();
    engine::Routine IERemuveList(engine::Ref<C_Level> icon);

    const Icons& DirtyList(int room) const { return *Dirty(room); }
    int PulseIndex(int room) const { return *AnimIndex(room); }

private:
    Icons* RoomIcons(int room);
    Icons* Dirty(int room);
    const Icons* Dirty(int room) const;
    int* AnimIndex(int room);
    const int* AnimIndex(int room) const;
    void ResetPulse();

    Icons l_dirtyKitchen, l_dirtyRoom, l_dirtyCabinet, l_dirtyBedroom, l_dirtyLoft;
    int _idKitchenAnim = -1, _idRoomAnim = -1, _idCabinetAnim = -1, _idBedroomAnim = -1, _idLoftAnim = -1;
    int _idRoom = 0;
};

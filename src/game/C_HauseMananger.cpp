/*
 * Keeps the icons of unfinished tasks for each room and makes one of them per room pulse at a
 * time. f_Init starts the icons and fills the Dirty lists; a win takes one icon out through
 * RemuveList, and emptying a room's list runs the room-complete sequence before the pulse
 * restarts. IEScaleLevel renews itself after each full cycle, and the indexes per room, with -1
 * for no icon, tell it which icon is next. f_Init must come first, as it sets the mc_this that
 * OffAnimations and C_GameMananger use.
 */
#include "game/C_HauseMananger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/C_ButtonHause.h"
#include "game/C_DoneRoom.h"
#include "game/C_Level.h"
#include "game/C_Player.h"
#include "game/PlayerData.h"

C_HauseMananger::Icons* C_HauseMananger::RoomIcons(int room) {
    switch (room) {
        case 0:
            return &mc_kitchen;
        case 1:
            return &mc_room;
        case 2:
            return &mc_cabinet;
        case 3:
            return &mc_bedroom;
        case 4:
            return &mc_loft;
        default:
            return nullptr;
    }
}

// Null for a room outside 0 to 4. IERemuveList tests for it, but the loops over rooms dereference
// the result at once, so kRoomCount and these cases must grow together.
const C_HauseMananger::Icons* C_HauseMananger::Dirty(int room) const {
    switch (room) {
        case 0:
            return &l_dirtyKitchen;
        case 1:
            return &l_dirtyRoom;
        case 2:
            return &l_dirtyCabinet;
        case 3:
            return &l_dirtyBedroom;
        case 4:
            return &l_dirtyLoft;
        default:
            return nullptr;
    }
}

// The cast only takes back the const added in the same line, so the switch is written once for
// both versions.
C_HauseMananger::Icons* C_HauseMananger::Dirty(int room) {
    return const_cast<Icons*>(static_cast<const C_HauseMananger*>(this)->Dirty(room));
}

const int* C_HauseMananger::AnimIndex(int room) const {
    switch (room) {
        case 0:
            return &_idKitchenAnim;
        case 1:
            return &_idRoomAnim;
        case 2:
            return &_idCabinetAnim;
        case 3:
            return &_idBedroomAnim;
        case 4:
            return &_idLoftAnim;
        default:
            return nullptr;
    }
}

int* C_HauseMananger::AnimIndex(int room) {
    return const_cast<int*>(static_cast<const C_HauseMananger*>(this)->AnimIndex(room));
}

void C_HauseMananger::ResetPulse() {
    // From -1 the next ActivAnimationAndScale starts at icon 0.
    for (int room = 0; room < kRoomCount; ++room) *AnimIndex(room) = -1;
}

void C_HauseMananger::f_Init() {
    if (!mc_this)
        mc_this = engine::Ref<C_HauseMananger>(this);
    // Icons start before the lists are built, as AddListStart asks each one IsDone.
    for (auto& icon : c_levels) icon->StartGame();
    AddListStart();
}

void C_HauseMananger::AddListStart() {
    for (int room = 0; room < kRoomCount; ++room) {
        Icons& dirty = *Dirty(room);
        // Emptied first, so running f_Init again adds no icon twice.
        dirty.clear();
        for (auto& icon : *RoomIcons(room)) {
            if (icon->IsDone())
                icon->Clear(false);
            else
                dirty.push_back(icon);
        }
    }
}

void C_HauseMananger::RemuveList(int idRoom, engine::Ref<C_Level> idLevelTransform, int idLevel) {
    // idLevel indexes c_levels directly, and a bad index throws before the pulse or the room is
    // touched.
    c_levels.at(static_cast<size_t>(idLevel))->Clear(true);
    // The icon is about to leave its list and shift those behind it, so the old indexes would
    // point to other icons.
    ResetPulse();
    _idRoom = idRoom;
    engine::Log::Info("IERemuveList" + Name(idLevelTransform->e_level));
    StartRoutine("IERemuveList", IERemuveList(idLevelTransform));
}

void C_HauseMananger::ReturnHause() {
    ResetPulse();
    for (int room = 0; room < kRoomCount; ++room)
        for (auto& icon : *Dirty(room)) icon->StartGame();
    StartPulse();
}

void C_HauseMananger::SetSkin() {
    const std::vector<int>& done = PlayerData::DoneRooms();
    for (int room = 0; room < kRoomCount; ++room) {
        C_Player& player = *c_player[static_cast<size_t>(room)];
        const bool complete = std::find(done.begin(), done.end(), room) != done.end();
        // The character of a finished room is hidden, though it still gets the skin.
        player.sceneObject().SetActive(!complete);
        player.SetSkin();
    }
}

void C_HauseMananger::OffAnimations() {
    C_HauseMananger& hub = *mc_this;
    // The indexes are kept, so a later StartPulse goes on with the next icon in each room.
    hub.StopRoutine("IEScaleLevel");
    hub.DiactivAnimation();
}

void C_HauseMananger::DiactivAnimation() {
    for (int room = 0; room < kRoomCount; ++room) {
        const Icons& dirty = *Dirty(room);
        const int index = *AnimIndex(room);
        // The index may be -1 after a reset or lie past a list that has shrunk; such a room has no
        // icon to stop.
        if (!dirty.empty() && index >= 0 && index < static_cast<int>(dirty.size()))
            dirty[static_cast<size_t>(index)]->f_DiactivAnimation();
    }
}

void C_HauseMananger::ActivAnimationAndScale() {
    for (int room = 0; room < kRoomCount; ++room) {
        const Icons& dirty = *Dirty(room);
        if (dirty.empty())
            continue;
        int& index = *AnimIndex(room);
        // With 3 icons the index runs -1, 0, 1, 2, 0. The wrap tests for equality only, so the
        // index must not already be past the end.
        index = index + 1 == static_cast<int>(dirty.size()) ? 0 : index + 1;
        dirty[static_cast<size_t>(index)]->f_ActivAnimation();
    }
}

void C_HauseMananger::StartPulse() {
    StartRoutine("IEScaleLevel", IEScaleLevel());
}

engine::Routine C_HauseMananger::IEScaleLevel() {
    ActivAnimationAndScale();
    float step = 0.0f;
    while (step < 1.0f) {
        // At 0.2 per second one cycle takes 5 s.
        step += engine::time().delta * 0.2f;
        for (int room = 0; room < kRoomCount; ++room) {
            const Icons& dirty = *Dirty(room);
            const int index = *AnimIndex(room);
            // A removal or a return resets the indexes while a cycle runs; that room waits for the next one.
            if (index < 0 || index >= static_cast<int>(dirty.size()))
                continue;
            dirty[static_cast<size_t>(index)]->f_Sacle(ac_scaleLevel.Evaluate(step));
        }
        co_await engine::NextFrame{};
    }
    // Must come before StartPulse, whose next cycle moves the indexes on and would leave the
    // present icons animating.
    DiactivAnimation();
    StartPulse();
}

engine::Routine C_HauseMananger::IERemuveList(engine::Ref<C_Level> icon) {
    engine::Log::Info("ReturnLevel 222222222 1");
    Icons* dirty = Dirty(_idRoom);
    if (dirty) {
        auto it = std::find(dirty->begin(), dirty->end(), icon);
        // An icon that is not in the list leaves it unchanged.
        if (it != dirty->end())
            dirty->erase(it);
        // When the room has no icon left, this waits for the whole sequence, so the menu and the
        // pulse return only afterwards.
        if (dirty->empty())
            co_await C_DoneRoom::IERemuveRoom(_idRoom);
    }
    // Read after that wait, since a screen switch may have turned the menu off in the meantime.
    const bool menuActive = C_ButtonHause::mc_this->sceneObject().activeInHierarchy();
    engine::Log::Info(std::string("ReturnLevel 222222222 2:") + (menuActive ? "True" : "False"));
    if (menuActive)
        C_ButtonHause::mc_this->ReturnLevel();
    StartPulse();
    co_await engine::NextFrame{};
}

/*
 * Plays the reward for a finished room and decides where the house goes next. IERemuveRoom records
 * the room in memory and in PlayerData, then steps through stars, a scroll and a closing blur,
 * with f_SetID picking the nearest unfinished room from the b_room flags that f_Init loads.
 * m_doneWorkRoom stays down while the sequence runs, and C_GameMananger holds its screen switch
 * for that long.
 */
#include "game/C_DoneRoom.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/EventDispatcherExtension.h"
#include "engine/core/Log.h"
#include "game/C_ButtonHause.h"
#include "game/C_Particle.h"
#include "game/C_Player.h"
#include "game/C_Preloader.h"
#include "game/PlayerData.h"

namespace {
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

void LogStep(int idRoom) {
    engine::Log::Info(std::to_string(idRoom) +
                      " StartCorotine m_doneWorkRoom:" + TrueFalse(C_DoneRoom::m_doneWorkRoom));
}

// Holds the flag down while the sequence's frame lives: a sequence ended early (its host hidden or
// destroyed) must not leave a screen switch waiting on it for good.
struct SequenceRunning {
    SequenceRunning() { C_DoneRoom::m_doneWorkRoom = false; }
    ~SequenceRunning() { C_DoneRoom::m_doneWorkRoom = true; }
    // A copy would raise the flag when it dies, while the sequence is still running.
    SequenceRunning(const SequenceRunning&) = delete;
    SequenceRunning& operator=(const SequenceRunning&) = delete;
};
}  // namespace

void C_DoneRoom::OnCreate() {
    // A sequence cut short by a scene reload must not leave the next scene's switch waiting.
    m_doneWorkRoom = true;
    f_Init();
}

void C_DoneRoom::f_Init() {
    doneRoomCnt = PlayerData::DoneRoomCnt();
    if (!mc_this)
        mc_this = engine::Ref<C_DoneRoom>(this);
    const std::vector<int>& done = PlayerData::DoneRooms();
    // Each slot is written whether its id is found or not, so a repeated call leaves no stale
    // flag.
    for (int i = 0; i < kRoomCount; ++i)
        b_room[static_cast<size_t>(i)] = std::find(done.begin(), done.end(), i) != done.end();
}

engine::Routine C_DoneRoom::IERemuveRoom(int _idRoom) {
    LogStep(_idRoom);
    SequenceRunning running;
    {
        // self lives only inside this block: after a co_await the component is reached through
        // mc_this again, not through a reference kept across the wait.
        C_DoneRoom& self = *mc_this;
        self.b_room.at(static_cast<size_t>(_idRoom)) = true;
        for (int i = 0; i < kRoomCount; ++i)
            self.c_player[static_cast<size_t>(i)]->f_DiactivPlaer(i == _idRoom);
        self.doneRoomCnt++;
        engine::Log::Info("doneeeeeee 1:" + std::to_string(self.doneRoomCnt));
        PlayerData::AddDoneRoom(_idRoom);
        PlayerData::DoneRoomCnt(self.doneRoomCnt);
    }
    co_await C_Preloader::IEDiactivPreloader();

    LogStep(_idRoom);
    mc_this->c_player[static_cast<size_t>(_idRoom)]->f_ActivAnimation(0);
    C_Preloader::f_OnOffPreloader(true);
    C_Particle::f_NextLevel();
    co_await engine::Seconds{kStarsSeconds};

    LogStep(_idRoom);
    // After the last room there is nowhere to scroll, so the banner raised above stays and only
    // the wait passes.
    if (mc_this->doneRoomCnt != mc_this->totalRoom) {
        C_ButtonHause& menu = *C_ButtonHause::mc_this;
        const int next = mc_this->f_SetID(_idRoom);
        // The banner names the room just finished: it goes once the house scrolls away from that room.
        if (next + 1 != menu._idRoomButton)
            C_Preloader::f_OnOffPreloader(false);
        menu.f_DoneLevel(next);
    }
    co_await engine::Seconds{kScrollSeconds};

    LogStep(_idRoom);
    co_await C_Preloader::IEActivPreloader();

    LogStep(_idRoom);
    {
        C_DoneRoom& self = *mc_this;
        // The first pass gave true to the finished room alone; this one gives it to the rooms
        // still unfinished.
        for (int i = 0; i < kRoomCount; ++i)
            self.c_player[static_cast<size_t>(i)]->f_DiactivPlaer(!self.b_room[static_cast<size_t>(i)]);
        m_doneWorkRoom = true;
        engine::Log::Info("doneeeeeee 2:" + std::to_string(self.doneRoomCnt));
        if (self.doneRoomCnt == self.totalRoom || PlayerData::IsDoneAllLevel()) {
            Base::EventDispatcherExtension::PostEvent(&self, Base::EventID::EndGame);
            PlayerData::DoneGame();
        }
    }
}

int C_DoneRoom::f_GetUpOffset(const Rooms& rooms, int idRoom) {
    // A result of 0 means that idRoom itself is unfinished or that no unfinished room lies above
    // it; an id outside the array also gives 0.
    for (int i = 0; idRoom + i >= 0 && idRoom + i < kRoomCount; ++i)
        if (!rooms[static_cast<size_t>(idRoom + i)])
            return i;
    return 0;
}

int C_DoneRoom::f_GetDownOffset(const Rooms& rooms, int idRoom) {
    int count = 0;
    for (int room = idRoom; room >= 0; --room) {
        if (room >= kRoomCount)
            continue;
        if (!rooms[static_cast<size_t>(room)])
            return count;
        ++count;
    }
    return 0;
}

int C_DoneRoom::f_SetID(int idRoom) const {
    const int up = f_GetUpOffset(b_room, idRoom);
    const int down = f_GetDownOffset(b_room, idRoom);
    engine::Log::Info(std::to_string(up) + "  =====  " + std::to_string(down) +
                      "  ======  " + std::to_string(idRoom));
    if (up == 0) {
        engine::Log::Info("upOffset == 0");
        return idRoom - down;
    }
    if (down == 0) {
        engine::Log::Info("downOffset == 0");
        return idRoom + up;
    }
    // Both sides have an unfinished room here, and a tie goes down: finishing room 2 with 1 and 3
    // open gives 1 and 1, so room 1. With 0 and 3 open, up is 1 and down is 2, so room 3.
    if (up >= down) {
        engine::Log::Info("Down");
        return idRoom - down;
    }
    engine::Log::Info("Up");
    return idRoom + up;
}

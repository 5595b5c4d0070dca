// The room-complete sequence: the finished room's character, stars, a scroll to the nearest unfinished
// room, and the end of the game after the last room.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/E_Level.h"

class C_Player;

class C_DoneRoom : public engine::Behaviour {
public:
    using Rooms = std::array<bool, kRoomCount>;

    std::array<engine::Ref<C_Player>, kRoomCount> c_player;
    int totalRoom = 3;  // completed rooms that end the game; the scene sets it
    int doneRoomCnt = 0;

    static inline engine::Ref<C_DoneRoom> mc_this;
    // False while a room-complete sequence runs; the screen switch waits on it.
    static inline bool m_doneWorkRoom = true;

    void OnCreate() override;
    void f_Init();

    static engine::Routine IERemuveRoom(int _idRoom);

    int f_SetID(int idRoom) const;
    static int f_GetUpOffset(const Rooms& rooms, int idRoom);
    static int f_GetDownOffset(const Rooms& rooms, int idRoom);

    const Rooms& rooms() const { return b_room; }

    static constexpr float kStarsSeconds = 4.0f;
    static constexpr float kScrollSeconds = 2.0f;

private:
    Rooms b_room{};
};

// The house heights of the room-menu ids (0 and 6 are the over-scroll heights) and the room to start on.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"

class PosRoom : public engine::Behaviour {
public:
    std::array<float, 7> poses{};  // by room-menu id 0..6
    int startPlayRoomId = 1;
    int moveFromRoomId = 1;

    void OnCreate() override { Init(); }
    void Init();
    float GetPosStartRoom();
    float GetPosMoveFromRoom() const;

    static constexpr int kFirstRoomId = 1;
    static constexpr int kLastRoomId = 5;
    // The stored last room, as a room the house can start on. An over-scroll bounce stores 0 or 6,
    // which no room has.
    static int RestoredRoomId();
};

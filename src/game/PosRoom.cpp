/*
 * Limits the stored last room to 1 through 5 and looks up room heights by id. Init has to run
 * before GetPosStartRoom for the stored room to take effect.
 */
#include "game/PosRoom.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/PlayerData.h"

int PosRoom::RestoredRoomId() {
    return std::clamp(PlayerData::LastPlayRoomId(), kFirstRoomId, kLastRoomId);
}

void PosRoom::Init() {
    const int stored = PlayerData::LastPlayRoomId();
    startPlayRoomId = RestoredRoomId();
    engine::Log::Info("PlayerData.LastPlayRoomId:" + std::to_string(stored));
}

float PosRoom::GetPosStartRoom() {
    if (startPlayRoomId <= 0)
        startPlayRoomId = 1;
    engine::Log::Info("startPlayRoomId:" + std::to_string(startPlayRoomId));
    // Ids run up to 6 here; at() throws for a larger one.
    return poses.at(static_cast<size_t>(startPlayRoomId));
}

float PosRoom::GetPosMoveFromRoom() const {
    return poses.at(static_cast<size_t>(moveFromRoomId));
}

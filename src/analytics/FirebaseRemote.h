// Binds 25 remote-configuration keys to the fields of the same names in the data hub's live GameConfig:
// sends the record's values as defaults at start-up, and writes fetched values back into it.
#pragma once

#include "analytics/FirebaseManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Base {

class GameConfig;

class FirebaseRemote : public engine::Behaviour {
public:
    // Starts Firebase with the record's values as defaults (5 s per stage). Requires the data hub to have
    // loaded.
    static engine::Routine Init();
    // Fetches (12 h cache, 2.5 s) and, on success, writes the values into the record.
    static engine::Routine Get();

    // The defaults map, in the keys' order.
    static FirebaseManager::RemoteDefaults BuildDefaults(GameConfig& config);
    // The read-back: does nothing unless the status is Success.
    static void ReadBack(FirebaseStatus status);
    // Writes every key's value into the record, in the read-back order.
    static void ReadBackInto(GameConfig& config);

    // DataManager.GameConfig; null while the data hub has none.
    static GameConfig* LiveConfig() { return gameConfig(); }

protected:
    static GameConfig* gameConfig();
};

}  // namespace Base

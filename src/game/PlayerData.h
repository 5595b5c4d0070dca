// The player's house progress and settings, kept in the preference store (no state of its own but the
// cached list of finished rooms).
#pragma once

#include <string>
#include <vector>

#include "game/E_Level.h"

class PlayerData {
public:
    PlayerData() = delete;

    static bool IsDoneLevel(E_Level level);
    static void DoneLevel(E_Level level);
    // Writes 0 under the key of every E_Level member, 0 to 24.
    static void ClearAllDoneLevels();
    // True when every task 1 to 20 holds a non-zero value.
    static bool IsDoneAllLevel();
    static bool IsDoneGame();
    static void DoneGame();
    static void RestartGame();
    static void RestartGameOnOpen();

    static bool Sound();
    static void Sound(bool on);
    static bool Music();
    static void Music(bool on);
    static int LastPlayRoomId();
    static void LastPlayRoomId(int id);
    static int DoneRoomCnt();
    static void DoneRoomCnt(int count);

    // Refills the cached list from the store and returns it (the same list every time).
    static std::vector<int>& DoneRooms();
    // Appends to the cached list and stores the whole list.
    static void AddDoneRoom(int doneRoom);

    static bool IsFirstChooseCharacter();
    static void IsFirstChooseCharacter(bool first);
    static std::string DefaultCharacter();
    static void DefaultCharacter(const std::string& name);
    static int StarAmount();
    // Stores the count and always posts ChangeStarAmount (nothing when there is no bus).
    static void StarAmount(int stars);
    static bool IsFirstBuyCharacter();
    static void IsFirstBuyCharacter(bool shown);

    static std::string DoneLevelKey(E_Level level);

private:
    static std::vector<int> doneRooms;
};

// Key prefixes of the dress-up state.
struct StringDefine {
    static constexpr const char* UNLOCKED_DRESSING = "UNLOCKED_DRESSING";
    static constexpr const char* CURRENT_DRESSING = "CURRENT_DRESSING";
};

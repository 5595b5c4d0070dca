/*
 * Reads and writes the player's progress, settings and stars in the preference store, with flags
 * kept as 0 or 1. Getters go to the store on each call; the one value held in memory is the
 * doneRooms list, which DoneRooms rebuilds from comma-separated text and AddDoneRoom writes back
 * whole. A new star count is also posted as ChangeStarAmount so that displays can follow it.
 */
#include "game/PlayerData.h"

#include <charconv>

#include "data/EventDispatcher.h"
#include "data/EventDispatcherExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

std::vector<int> PlayerData::doneRooms;

namespace {

// These strings locate data already saved on players' devices; after a rename the old value is no
// longer found and the getter's fallback applies.
constexpr const char* kDoneGame = "done_game";
constexpr const char* kLastPlayRoomId = "last_play_room_id";
constexpr const char* kSound = "sound";
constexpr const char* kMusic = "music";
constexpr const char* kDoneRoomCnt = "done_room_cnt";
constexpr const char* kDoneRooms = "DoneRooms";
constexpr const char* kIsFirstChooseCharacter = "IsFirstChooseCharacter";
constexpr const char* kDefaultCharacter = "DefaultCharacter";
constexpr const char* kStarAmount = "StarAmount";
constexpr const char* kIsFirstBuyCharacter = "IsFirstBuyCharacter";

engine::Prefs& Store() {
    return engine::prefs();
}

// A flag reads true only when the stored value is exactly 1.
bool Flag(const char* key, bool fallback) {
    return Store().GetInt(key, fallback ? 1 : 0) == 1;
}
void SetFlag(const char* key, bool on) {
    Store().SetInt(key, on ? 1 : 0);
}

// One piece of the "DoneRooms" text as a decimal 32-bit integer (blanks around it allowed).
bool ParseRoom(std::string_view piece, int& out) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is dropped first and "+3" reads as 3.
    if (!piece.empty() && piece.front() == '+')
        piece.remove_prefix(1);
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // The whole piece must be used up: "12" passes, while "12a", an empty piece and a number too
    // large for int fail.
    return ec == std::errc() && end == piece.data() + piece.size() && !piece.empty();
}

}  // namespace

std::string PlayerData::DoneLevelKey(E_Level level) {
    // The tv screen, for example, gets "done_level_tv".
    return "done_level_" + Name(level);
}

bool PlayerData::IsDoneLevel(E_Level level) {
    // Only an exact 1 counts here, while IsDoneAllLevel accepts any non-zero value.
    return Store().GetInt(DoneLevelKey(level), 0) == 1;
}
void PlayerData::DoneLevel(E_Level level) {
    Store().SetInt(DoneLevelKey(level), 1);
}

void PlayerData::ClearAllDoneLevels() {
    for (int v = 0; v < kELevelCount; ++v) Store().SetInt(DoneLevelKey(static_cast<E_Level>(v)), 0);
}

bool PlayerData::IsDoneAllLevel() {
    for (int v = 1; v <= kTaskCount; ++v)
        if (Store().GetInt(DoneLevelKey(static_cast<E_Level>(v)), 0) == 0)
            return false;
    return true;
}

bool PlayerData::IsDoneGame() {
    return Flag(kDoneGame, false);
}
void PlayerData::DoneGame() {
    Store().SetInt(kDoneGame, 1);
}

// Besides the progress, this turns sound and music back on. Stars and the character choices stay.
void PlayerData::RestartGame() {
    Store().SetInt(kDoneGame, 0);
    LastPlayRoomId(-1);
    Sound(true);
    Music(true);
    Store().SetString(kDoneRooms, "");
    ClearAllDoneLevels();
    DoneRoomCnt(0);
}

// Resets the same progress as RestartGame but leaves the player's sound and music settings alone.
void PlayerData::RestartGameOnOpen() {
    Store().SetInt(kDoneGame, 0);
    Store().SetString(kDoneRooms, "");
    LastPlayRoomId(-1);
    ClearAllDoneLevels();
    DoneRoomCnt(0);
}

bool PlayerData::Sound() {
    return Flag(kSound, true);
}
void PlayerData::Sound(bool on) {
    SetFlag(kSound, on);
}
bool PlayerData::Music() {
    return Flag(kMusic, true);
}
void PlayerData::Music(bool on) {
    SetFlag(kMusic, on);
}
int PlayerData::LastPlayRoomId() {
    // An absent key reads as -1, the same value both resets write.
    return Store().GetInt(kLastPlayRoomId, -1);
}
void PlayerData::LastPlayRoomId(int id) {
    Store().SetInt(kLastPlayRoomId, id);
}
int PlayerData::DoneRoomCnt() {
    return Store().GetInt(kDoneRoomCnt, 0);
}
void PlayerData::DoneRoomCnt(int count) {
    Store().SetInt(kDoneRoomCnt, count);
}

std::vector<int>& PlayerData::DoneRooms() {
    // The list is emptied and refilled in place, so references from earlier calls see the new
    // content, but iterators into it no longer hold.
    doneRooms.clear();
    const std::string text = Store().GetString(kDoneRooms, "");
    if (text.empty())
        return doneRooms;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        // A piece ends at the next comma or, for the last one, at the end of the text: "0,2,4"
        // gives "0", "2" and "4".
        const std::string_view piece(text.data() + from,
                                     (comma == std::string::npos ? text.size() : comma) - from);
        int room = 0;
        // A damaged value must not take the house down: skip what is not a number.
        if (ParseRoom(piece, room))
            doneRooms.push_back(room);
        else
            engine::Log::Warning("PlayerData: skipping a bad DoneRooms entry '" + std::string(piece) + "'");
        if (comma == std::string::npos)
            break;
        // After a trailing comma this equals the text's length, so "1," yields one more, empty
        // piece, which is skipped with a warning.
        from = comma + 1;
    }
    return doneRooms;
}

// Works on the list in memory without reading the store, so DoneRooms must have been called since
// the start or the last reset; otherwise the text written would not match the saved rooms plus the
// new one.
void PlayerData::AddDoneRoom(int doneRoom) {
    doneRooms.push_back(doneRoom);
    std::string text;
    for (std::size_t i = 0; i < doneRooms.size(); ++i) {
        if (i)
            text += ',';
        text += std::to_string(doneRooms[i]);
    }
    Store().SetString(kDoneRooms, text);
}

bool PlayerData::IsFirstChooseCharacter() {
    // Reads true until something is stored, whereas IsFirstBuyCharacter starts out false.
    return Flag(kIsFirstChooseCharacter, true);
}
void PlayerData::IsFirstChooseCharacter(bool first) {
    SetFlag(kIsFirstChooseCharacter, first);
}
std::string PlayerData::DefaultCharacter() {
    return Store().GetString(kDefaultCharacter, "");
}
void PlayerData::DefaultCharacter(const std::string& name) {
    Store().SetString(kDefaultCharacter, name);
}
int PlayerData::StarAmount() {
    return Store().GetInt(kStarAmount, 0);
}

void PlayerData::StarAmount(int stars) {
    // Stored before the event goes out, because listeners such as MainPanel read the count back
    // through StarAmount(). The value is not clamped, so callers that subtract must check the
    // balance first, as DressingItemView::OnBuy does.
    Store().SetInt(kStarAmount, stars);
    Base::EventDispatcherExtension::PostEvent(Base::EventDispatcher::Instance.get(),
                                              Base::EventID::ChangeStarAmount);
}

bool PlayerData::IsFirstBuyCharacter() {
    return Flag(kIsFirstBuyCharacter, false);
}
void PlayerData::IsFirstBuyCharacter(bool shown) {
    SetFlag(kIsFirstBuyCharacter, shown);
}

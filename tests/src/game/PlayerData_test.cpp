/*
 * Checks the player's progress and settings, which are kept in the preference store under fixed
 * keys. Tests either set through PlayerData and read the raw store, or plant raw values and read
 * through PlayerData, so both the key names and the meaning of the values are held in place. Two
 * things reach beyond a single call: the list of finished rooms, handed out by reference and
 * refilled from the store, and the event bus, which the star setter posts to once one exists.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/EventDispatcher.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "game/PlayerData.h"

namespace {

class PlayerDataTest : public engine::testing::TestWorld {
protected:
    engine::Prefs& store() { return engine::prefs(); }
};

// The flags do not share one default: sound, music and the first character choice start true, the
// others false. The last room starts at -1, not 0.
TEST_F(PlayerDataTest, EmptyStoreReadsTheDefaults) {
    EXPECT_TRUE(PlayerData::Sound());
    EXPECT_TRUE(PlayerData::Music());
    EXPECT_EQ(PlayerData::LastPlayRoomId(), -1);
    EXPECT_EQ(PlayerData::DoneRoomCnt(), 0);
    EXPECT_TRUE(PlayerData::DoneRooms().empty());
    EXPECT_EQ(PlayerData::StarAmount(), 0);
    EXPECT_TRUE(PlayerData::IsFirstChooseCharacter());
    EXPECT_FALSE(PlayerData::IsFirstBuyCharacter());
    EXPECT_EQ(PlayerData::DefaultCharacter(), "");
    EXPECT_FALSE(PlayerData::IsDoneGame());
    EXPECT_FALSE(PlayerData::IsDoneAllLevel());
    for (int v = 0; v < kELevelCount; ++v) EXPECT_FALSE(PlayerData::IsDoneLevel(static_cast<E_Level>(v)));
}

// Setters write the documented key and value.
struct KeyCase {
    const char* name;
    // Called from the test body, once the fixture is up. Calling the setter while the cases are
    // being registered would run it before any test world exists.
    std::function<void()> set;
    const char* key;
    int value;
};
// GoogleTest finds this function by the argument's type and uses it to print a case; without it a
// failure would show the struct as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerDataKeys : public PlayerDataTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PlayerDataKeys, SetterWritesItsKey) {
    GetParam().set();
    // Asserted first, so a wrong key is reported as missing and not as a puzzling -99 from the
    // fallback below.
    ASSERT_TRUE(store().HasKey(GetParam().key));
    EXPECT_EQ(store().GetInt(GetParam().key, -99), GetParam().value);
}

// The lambda at the end makes each case's name part of the test's name, so the names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, PlayerDataKeys,
    ::testing::Values(KeyCase{"DoneLevel", [] { PlayerData::DoneLevel(E_Level::tableKithen); },
                              "done_level_tableKithen", 1},
                      KeyCase{"DoneGame", [] { PlayerData::DoneGame(); }, "done_game", 1},
                      KeyCase{"SoundOff", [] { PlayerData::Sound(false); }, "sound", 0},
                      KeyCase{"MusicOff", [] { PlayerData::Music(false); }, "music", 0},
                      KeyCase{"LastRoom", [] { PlayerData::LastPlayRoomId(3); }, "last_play_room_id", 3},
                      KeyCase{"RoomCount", [] { PlayerData::DoneRoomCnt(2); }, "done_room_cnt", 2},
                      KeyCase{"Stars", [] { PlayerData::StarAmount(7); }, "StarAmount", 7},
                      KeyCase{"ChoseCharacter", [] { PlayerData::IsFirstChooseCharacter(false); },
                              "IsFirstChooseCharacter", 0},
                      KeyCase{"HintShown", [] { PlayerData::IsFirstBuyCharacter(true); },
                              "IsFirstBuyCharacter", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A flag reads true only for exactly 1; "all levels done" only asks for non-zero.
TEST_F(PlayerDataTest, FlagsNeedExactlyOneWhileAllLevelsNeedsNonZero) {
    struct Case {
        const char* key;
        std::function<bool()> read;
    };
    const std::vector<Case> flags = {
        {"done_level_dishes", [] { return PlayerData::IsDoneLevel(E_Level::dishes); }},
        {"done_game", [] { return PlayerData::IsDoneGame(); }},
        {"sound", [] { return PlayerData::Sound(); }},
        {"music", [] { return PlayerData::Music(); }},
        {"IsFirstChooseCharacter", [] { return PlayerData::IsFirstChooseCharacter(); }},
        {"IsFirstBuyCharacter", [] { return PlayerData::IsFirstBuyCharacter(); }},
    };
    for (const Case& c : flags) {
        // Sound, music and the first-choice flag default to true, so a false here also shows that
        // the default applies to a missing key and not to an unexpected value.
        store().SetInt(c.key, 2);
        EXPECT_FALSE(c.read()) << c.key;
        store().SetInt(c.key, 1);
        EXPECT_TRUE(c.read()) << c.key;
    }

    // Only the values 1 to kTaskCount are tasks, so start and the hause levels get no key here,
    // yet the check below passes.
    for (int v = 1; v <= kTaskCount; ++v)
        store().SetInt(PlayerData::DoneLevelKey(static_cast<E_Level>(v)), 2);
    EXPECT_TRUE(PlayerData::IsDoneAllLevel());
    store().SetInt("done_level_start", 0);
    store().SetInt("done_level_hauseDone", 0);
    EXPECT_TRUE(PlayerData::IsDoneAllLevel());
    // A missing key and a stored 0 each undo the result on their own. tableLoft has the highest
    // task value, 20, so this also shows that the end of the range is covered.
    store().DeleteKey("done_level_tableLoft");
    EXPECT_FALSE(PlayerData::IsDoneAllLevel());
    store().SetInt("done_level_tableLoft", 0);
    EXPECT_FALSE(PlayerData::IsDoneAllLevel());
}

TEST_F(PlayerDataTest, DoneRoomsIsOneCachedListWrittenInOrder) {
    std::vector<int>& rooms = PlayerData::DoneRooms();
    PlayerData::AddDoneRoom(2);
    PlayerData::AddDoneRoom(0);
    // Rooms are joined by commas in the order they were added, not sorted.
    EXPECT_EQ(store().GetString("DoneRooms"), "2,0");
    EXPECT_EQ(&PlayerData::DoneRooms(), &rooms);
    EXPECT_EQ(rooms, (std::vector<int>{2, 0}));

    store().SetString("DoneRooms", "4");
    // The result is not needed: the call itself rereads the store into the list that rooms refers
    // to. Code that keeps the reference must expect its contents to change on a later call.
    PlayerData::DoneRooms();
    EXPECT_EQ(rooms, std::vector<int>{4});  // the caller's list is refilled
}

TEST_F(PlayerDataTest, DamagedDoneRoomsKeepsTheReadableRooms) {
    // The x and the empty entry are dropped, while the space before 3 is accepted, leaving 1 and
    // 3.
    store().SetString("DoneRooms", "1,x,, 3");
    EXPECT_EQ(PlayerData::DoneRooms(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("DoneRooms"));
}

TEST_F(PlayerDataTest, RestartsClearProgressButKeepStarsAndCharacters) {
    // Both resets start from the same state, in which every value set differs from its default, so
    // a value that was kept can be told from one that was reset.
    for (auto restart : {&PlayerData::RestartGame, &PlayerData::RestartGameOnOpen}) {
        PlayerData::DoneLevel(E_Level::bed);
        PlayerData::DoneGame();
        PlayerData::LastPlayRoomId(4);
        PlayerData::DoneRoomCnt(3);
        PlayerData::AddDoneRoom(1);
        PlayerData::Sound(false);
        PlayerData::Music(false);
        PlayerData::StarAmount(9);
        PlayerData::IsFirstChooseCharacter(false);
        PlayerData::IsFirstBuyCharacter(true);
        PlayerData::DefaultCharacter("Panda");

        restart();

        // The two resets differ here in the sound settings: RestartGame switches sound and music
        // back on, RestartGameOnOpen leaves them off.
        const bool full = restart == &PlayerData::RestartGame;
        EXPECT_EQ(PlayerData::Sound(), full);
        EXPECT_EQ(PlayerData::Music(), full);
        EXPECT_FALSE(PlayerData::IsDoneGame());
        EXPECT_EQ(PlayerData::LastPlayRoomId(), -1);
        EXPECT_EQ(PlayerData::DoneRoomCnt(), 0);
        EXPECT_EQ(store().GetString("DoneRooms", "?"), "");
        // A restart writes 0 for every level, even those that are not tasks or were never done,
        // instead of deleting the keys.
        for (int v = 0; v < kELevelCount; ++v) {
            const std::string key = PlayerData::DoneLevelKey(static_cast<E_Level>(v));
            EXPECT_TRUE(store().HasKey(key)) << key;
            EXPECT_EQ(store().GetInt(key, -1), 0) << key;
        }
        EXPECT_EQ(PlayerData::StarAmount(), 9);
        EXPECT_FALSE(PlayerData::IsFirstChooseCharacter());
        EXPECT_TRUE(PlayerData::IsFirstBuyCharacter());
        EXPECT_EQ(PlayerData::DefaultCharacter(), "Panda");
        PlayerData::Sound(true);
        PlayerData::Music(true);
    }
}

struct StarListener : engine::Behaviour {
    int posts = 0;
    engine::Component* sender = nullptr;
    // Starts true, so only a post that arrives without a parameter can make it false.
    bool hadParam = true;
    void OnStars(engine::Component* s, std::any p) {
        ++posts;
        sender = s;
        hadParam = p.has_value();
    }
};

TEST_F(PlayerDataTest, StarSetterAlwaysPostsWithTheBusAsSender) {
    PlayerData::StarAmount(3);  // no bus yet: stored, nothing posted, nothing thrown
    EXPECT_EQ(PlayerData::StarAmount(), 3);

    auto& bus = Make("EventDispatcher").AddComponent<Base::EventDispatcher>();
    auto& listener = Make("Counter").AddComponent<StarListener>();
    bus.RegisterListener(Base::EventID::ChangeStarAmount, engine::Bind(&listener, &StarListener::OnStars));
    // Stores the 3 that is already there. The setter does not compare with the old value, so this
    // call and the next make two posts.
    PlayerData::StarAmount(3);
    PlayerData::StarAmount(4);
    EXPECT_EQ(listener.posts, 2);
    // PlayerData is called through static functions and has no component of its own to pass as
    // sender.
    EXPECT_EQ(listener.sender, &bus);
    // The new amount is not sent along, so a listener that needs it has to read StarAmount.
    EXPECT_FALSE(listener.hadParam);
}

}  // namespace

/*
 * Pins the names, values and mappings of the game's enumerations as literals, so that renaming or
 * reordering an enumerator fails here. This matters because some of the names become part of
 * stored preference keys, such as done_level_tableKithen, and a changed name would no longer find
 * the saved progress. The checks need neither a scene nor a store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/DressingTypes.h"
#include "game/E_Button.h"
#include "game/E_Level.h"
#include "game/SoundDefine.h"

namespace {

TEST(GameIds, ELevelNamesAreTheStoredOnes) {
    const std::vector<std::string> expected = {
        "start",    "dishes",      "fridge",     "stove",    "tableKithen",  "tv",     "window",
        "shoes",    "sofa",        "books",      "pictures", "tableCabinet", "trash",  "bed",
        "cupboard", "mirror",      "floor",      "cleaning", "shelf",        "stairs", "tableLoft",
        "hause",    "returnHause", "hauseStart", "hauseDone"};
    ASSERT_EQ(expected.size(), static_cast<size_t>(kELevelCount));
    // An entry's place in the list is the enumerator's value, checked from value to name and back.
    for (int v = 0; v < kELevelCount; ++v) {
        EXPECT_EQ(Name(static_cast<E_Level>(v)), expected[v]) << v;
        EXPECT_EQ(ParseE_Level(expected[v]), static_cast<E_Level>(v));
    }
    // Parsing is case-sensitive: Dishes is the LevelId spelling, not the E_Level one. A failed
    // parse gives an empty optional, not some default level.
    EXPECT_FALSE(ParseE_Level("Dishes").has_value());
}

TEST(GameIds, TaskRowsMapToLevelIdAndRoom) {
    struct Row {
        E_Level level;
        const char* levelId;
        const char* room;
    };
    // The level id can't be derived from the task's text: tableKithen maps to TableKitchen and tv
    // to TV.
    const std::vector<Row> rows = {
        {E_Level::dishes, "Dishes", "Kitchen"},
        {E_Level::tableKithen, "TableKitchen", "Kitchen"},
        {E_Level::tv, "TV", "Room"},
        {E_Level::sofa, "Sofa", "Room"},
        {E_Level::books, "Books", "Canbinet"},
        {E_Level::trash, "Trash", "Canbinet"},
        {E_Level::bed, "Bed", "Bedroom"},
        {E_Level::floor, "Floor", "Bedroom"},
        {E_Level::cleaning, "Cleaning", "Loft"},
        {E_Level::tableLoft, "TableLoft", "Loft"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Name(static_cast<LevelId>(LevelIdOf(r.level))), r.levelId);
        EXPECT_EQ(Name(static_cast<RoomId>(RoomOf(r.level))), r.room);
        EXPECT_EQ(TaskOf(LevelIdOf(r.level)), r.level);
    }
    // Tasks are the values 1 (dishes) to 20 (tableLoft). start at 0 and the four entries from
    // hause at 21 onwards are not tasks.
    for (int v = 0; v < kELevelCount; ++v) EXPECT_EQ(IsTask(static_cast<E_Level>(v)), v >= 1 && v <= 20) << v;
}

TEST(GameIds, KraneCloseIsSpelledWithCyrillicEs) {
    const std::string name = Name(SoundDefine::KraneClose);
    // D0 A1 is the UTF-8 encoding of the Cyrillic letter, which looks like a Latin C. Retyping the
    // name on a Latin keyboard gives a different string, as the next check shows.
    EXPECT_EQ(name, "Krane\xD0\xA1lose");
    EXPECT_NE(name, "KraneClose");
    EXPECT_EQ(Slot(SoundDefine::KraneClose), 21);
    EXPECT_EQ(Name(SoundDefine::Magic_7), "Magic_7");
    EXPECT_EQ(Name(SoundDefine::CloseCap), "CloseCap");
    // CloseCap must stay in the last slot; a sound added after it would break this.
    EXPECT_EQ(Slot(SoundDefine::CloseCap), kSoundDefineCount - 1);
}

TEST(GameIds, SmallEnumerationsKeepTheirValuesAndNames) {
    struct Row {
        std::string name;
        int value;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {Name(CharacterType::Bear), 0, "Bear"},         {Name(CharacterType::Shiba), 4, "Shiba"},
        {Name(DessingType::Character), 0, "Character"}, {Name(DessingType::Shirt), 3, "Shirt"},
        {Name(E_Button::quitButton), 0, "quitButton"},  {Name(E_Button::playButton), 4, "playButton"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.name, r.expected);
    EXPECT_EQ(static_cast<int>(CharacterType::Kitten), 2);
    EXPECT_EQ(static_cast<int>(DessingType::Glass), 2);
    EXPECT_EQ(ParseCharacterType("Panda"), CharacterType::Panda);
    EXPECT_FALSE(ParseCharacterType("panda").has_value());
}

TEST(GameIds, UnnamedValuesPrintAsTheirNumber) {
    // A value outside the enumeration gives its decimal text, negative ones included, instead of
    // failing.
    EXPECT_EQ(Name(static_cast<E_Level>(99)), "99");
    EXPECT_EQ(Name(static_cast<SoundDefine>(-1)), "-1");
}

}  // namespace

/*
 * Drives the preference store through whole lives of a World: values are set, the World is
 * restarted, and the new store is read back from prefs.json. Writes are made to fail by occupying
 * the path of the temporary file, and bad files are planted between two restarts to see what
 * loading makes of them. Log counts are part of the contract, so tests clear the log just before
 * the step they measure. A World or Prefs reference belongs to one life and has to be fetched
 * again after RestartWorld.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;

class PrefsStore : public TestWorld {
protected:
    std::filesystem::path file() { return dataPath() / "prefs.json"; }
};

TEST_F(PrefsStore, RoundTripsThroughTheFileAndTypesStayApart) {
    engine::prefs().SetInt("done_level_dishes", 1);
    // Compared exactly after the reload, so the file must carry enough digits to give back the
    // same float, not a rounded 0.2.
    engine::prefs().SetFloat("volume", 0.19999993f);
    engine::prefs().SetString("DefaultCharacter", "Kitten");
    engine::prefs().Save();
    engine::World& w = RestartWorld();
    engine::Prefs& p = w.prefs();
    EXPECT_EQ(p.GetInt("done_level_dishes"), 1);
    EXPECT_EQ(p.GetFloat("volume"), 0.19999993f);
    EXPECT_EQ(p.GetString("DefaultCharacter"), "Kitten");
    EXPECT_EQ(p.GetInt("volume", -1), -1);  // another type reads as the default
    EXPECT_EQ(p.GetString("missing", "d"), "d");
    p.DeleteKey("volume");
    EXPECT_FALSE(p.HasKey("volume"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("done_level_dishes"));
}

TEST_F(PrefsStore, SavedByItselfWhenTheWorldShutsDown) {
    // Stored as 0 and read with default 1, so a lost value cannot pass for a saved one.
    engine::prefs().SetInt("sound", 0);
    RestartWorld();
    EXPECT_EQ(engine::prefs().GetInt("sound", 1), 0);
}

TEST_F(PrefsStore, SaveLeavesNoTemporaryFileBehind) {
    engine::prefs().SetInt("a", 1);
    engine::prefs().Save();
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps line ends untranslated, so the planted bytes are the ones later compared.
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// A folder where the temporary file must go makes every write fail, for root too.
void BlockWrites(const std::filesystem::path& file) {
    std::filesystem::create_directory(file.string() + ".tmp");
}
void UnblockWrites(const std::filesystem::path& file) {
    // Removes the folder only while it is empty; a file put inside would make this throw.
    std::filesystem::remove(file.string() + ".tmp");
}

std::string ReadText(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty text, so a missing file and an empty one look
    // alike here.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(PrefsStore, AFailedSaveIsReportedOnceKeepsThePreviousFileAndIsTriedAgain) {
    engine::prefs().SetInt("a", 1);
    // Puts a good file on disk first; without it there would be no earlier contents for the failed
    // saves to preserve.
    ASSERT_TRUE(engine::prefs().Save());
    const std::string before = ReadText(file());
    BlockWrites(file());
    log.Clear();
    engine::prefs().SetInt("a", 2);
    EXPECT_FALSE(engine::prefs().Save());
    // Held in memory while the writes fail; the last value set, 3, is what must reach the disk in
    // the end.
    engine::prefs().SetInt("a", 3);
    RunFrames(3);  // the end-of-frame writes fail too
    // The frames' writes finish on another thread, so their failures must be in before the errors
    // are counted.
    engine::prefs().WaitForWrites();
    EXPECT_FALSE(engine::prefs().Save());
    // One error for the whole run of failures: two direct saves and the frames between them share
    // a single report.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("cannot write to the data folder " + dataPath().string(), engine::LogLevel::Error),
              1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
    EXPECT_EQ(ReadText(file()), before);

    UnblockWrites(file());
    engine::World& w = RestartWorld();
    EXPECT_EQ(w.prefs().GetInt("a"), 3);  // saved at shutdown now that it can
}

// A data folder whose parent is a regular file cannot be made or written, whoever runs the game.
TEST_F(PrefsStore, AFolderThatCannotBeMadeIsReportedOnceByName) {
    WriteText(dataPath() / "a-file", "");
    const auto folder = dataPath() / "a-file" / "data";
    log.Clear();
    {
        // The store lives in its own block so that its destruction, and whatever that logs, comes
        // before the errors are counted.
        engine::Prefs store(folder / "prefs.json");
        store.SetInt("a", 1);
        EXPECT_FALSE(store.Save());
        store.SetInt("a", 2);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("a"), 2) << "the game plays on with what it has";
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    // The count includes the full folder name and the opening bracket after it, so a report naming
    // another folder would not match.
    EXPECT_EQ(log.Count("cannot write to the data folder " + folder.string() + " (", engine::LogLevel::Error),
              1);
}

TEST_F(PrefsStore, AFailedBackgroundWriteIsTriedAgainAtShutdown) {
    BlockWrites(file());
    engine::prefs().SetInt("a", 4);
    RunFrame();
    engine::prefs().WaitForWrites();
    // No save has succeeded in this test, so the file is absent and the 4 exists only in memory
    // until the restart.
    EXPECT_FALSE(std::filesystem::exists(file()));
    UnblockWrites(file());
    engine::World& w = RestartWorld();
    EXPECT_EQ(w.prefs().GetInt("a"), 4);
}

TEST_F(PrefsStore, AStaleTemporaryFileIsRemovedAtLoad) {
    // The test relies on this World leaving its preferences alone: its shutdown in the second
    // restart must not replace the planted files before the new store loads them.
    RestartWorld();
    WriteText(file(), R"({"sound": {"type": "int", "value": 0}})");
    WriteText(file().string() + ".tmp", R"({"sound": {"ty)");  // a save cut short by a kill
    engine::World& w = RestartWorld();
    // Value 0 against default 1 shows that the complete file was read and the cut-off temporary
    // one did not take its place.
    EXPECT_EQ(w.prefs().GetInt("sound", 1), 0);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
    EXPECT_TRUE(log.Contains("interrupted save"));
}

struct DamagedCase {
    const char* name;
    // The whole content of prefs.json, byte for byte, as it is compared again at the end.
    std::string text;
};

// The fixture already derives from the gtest Test class through TestWorld, so the parameter comes
// from WithParamInterface; TestWithParam would bring in a second Test base.
class PrefsDamaged : public PrefsStore, public ::testing::WithParamInterface<DamagedCase> {};

// A file that is no JSON object, or that the reader refuses, is moved aside; the store starts empty and the
// damaged file is never overwritten.
TEST_P(PrefsDamaged, IsMovedAsideAndTheStoreStartsEmpty) {
    RestartWorld();
    WriteText(file(), GetParam().text);
    log.Clear();
    engine::World& w = RestartWorld();
    EXPECT_FALSE(w.prefs().HasKey("sound"));
    EXPECT_EQ(
        log.Count("Prefs: the preference file " + file().string() + " is damaged", engine::LogLevel::Error),
        1);
    // Bounds each line of the log, since several of these files hold 100,000 characters or more
    // and a message that quoted them would flood it.
    for (const auto& line : log.entries()) EXPECT_LT(line.text.size(), 600u) << "no whole value in the log";
    EXPECT_TRUE(std::filesystem::exists(file().string() + ".damaged"));
    // Makes the new store write a prefs.json of its own, the moment at which the file set aside
    // could be lost.
    w.prefs().SetInt("sound", 0);
    w.prefs().Save();
    EXPECT_EQ(ReadText(file().string() + ".damaged"), GetParam().text);  // not overwritten
}

// Some texts are valid JSON of the wrong shape, such as the list and the number; others break the
// syntax. The nested ones go 100,000 lists deep, both closed and cut off, TooLarge holds 5 << 20 =
// 5,242,880 letters, and the last puts the invalid escape \q behind 100,000 good characters, so
// the error comes late in a long string.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsDamaged,
    ::testing::Values(
        DamagedCase{"Broken", R"({"sound": {"type": "int", "value": 1}, broken)"}, DamagedCase{"Empty", ""},
        DamagedCase{"AList", R"([{"type": "int", "value": 1}])"}, DamagedCase{"ANumber", "5"},
        DamagedCase{"NestedTooDeep", R"({"sound": {"type": "int", "value": )" + std::string(100000, '[') +
                                         std::string(100000, ']') + "}}"},
        DamagedCase{"NestedTooDeepAndCut",
                    R"({"sound": {"type": "int", "value": )" + std::string(100000, '[')},
        DamagedCase{"TooLarge",
                    R"({"sound": {"type": "string", "value": ")" + std::string(5 << 20, 'x') + R"("}})"},
        DamagedCase{"BrokenInALongString",
                    R"({"sound": {"type": "string", "value": ")" + std::string(100000, 'x') + "\\q"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nested(2) gives [[1]]. The count must not be negative, as the cast would turn it into a huge
// length.
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + "1" +
           std::string(static_cast<std::size_t>(levels), ']');
}

struct EntryCase {
    const char* name;
    std::string entry;  // the entry of key "a"
    bool kept;
};

class PrefsEntry : public PrefsStore, public ::testing::WithParamInterface<EntryCase> {};

// A malformed entry, or one whose value does not fit its type, is dropped alone with a warning; the rest of
// the file is kept.
TEST_P(PrefsEntry, AnEntryThatIsWrongAloneIsDroppedAlone) {
    const EntryCase c = GetParam();
    RestartWorld();
    // The entry is pasted in as raw JSON, so it has to be valid on its own or the whole file would
    // count as damaged. Key "b" comes after it to show that reading goes on past a bad entry.
    WriteText(file(), R"({"a": )" + c.entry + R"(, "b": {"type": "int", "value": 7}})");
    log.Clear();
    engine::World& w = RestartWorld();
    engine::Prefs& p = w.prefs();
    EXPECT_EQ(p.HasKey("a"), c.kept);
    EXPECT_EQ(p.GetInt("b"), 7);
    // A kept entry must be silent and a dropped one gives exactly one warning, so a second message
    // about the same entry fails too.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), c.kept ? 0 : 1);
    EXPECT_EQ(log.Count("'a'", engine::LogLevel::Warning), c.kept ? 0 : 1) << "the warning names the key";
    for (const auto& line : log.entries()) EXPECT_LT(line.text.size(), 200u) << "no whole value in the log";
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".damaged"));
}

// The number cases sit on both sides of the limits: -2147483648 is -2^31 and kept, 1099511627776
// is 2^40 and dropped, and twenty nines exceed 64 bits. An integer is accepted for a float, but
// 1.5 is not for an int. Sixty nested lists still parse and cost just the entry, where 100,000
// above condemn the file.
INSTANTIATE_TEST_SUITE_P(
    Entries, PrefsEntry,
    ::testing::Values(
        EntryCase{"IntFromAHugeFloat", R"({"type": "int", "value": 1e30})", false},
        EntryCase{"IntFromAFraction", R"({"type": "int", "value": 1.5})", false},
        EntryCase{"IntBeyond32Bits", R"({"type": "int", "value": 1099511627776})", false},
        EntryCase{"IntBeyond64Bits", R"({"type": "int", "value": 99999999999999999999})", false},
        EntryCase{"IntFromText", R"({"type": "int", "value": "7"})", false},
        EntryCase{"IntAtItsLowestValue", R"({"type": "int", "value": -2147483648})", true},
        EntryCase{"FloatBeyondItsRange", R"({"type": "float", "value": 1e300})", false},
        EntryCase{"FloatFromText", R"({"type": "float", "value": "x"})", false},
        EntryCase{"FloatFromAnInteger", R"({"type": "float", "value": 3})", true},
        EntryCase{"StringFromANumber", R"({"type": "string", "value": 5})", false},
        EntryCase{"NoObject", "5", false}, EntryCase{"AList", R"(["int", 5])", false},
        EntryCase{"Null", "null", false}, EntryCase{"NoType", R"({"value": 5})", false},
        EntryCase{"TypeNotAName", R"({"type": 3, "value": 5})", false},
        EntryCase{"UnknownType", R"({"type": "bool", "value": true})", false},
        EntryCase{"NoValue", R"({"type": "int"})", false},
        EntryCase{"LongValueOfTheWrongType",
                  R"({"type": "int", "value": ")" + std::string(100000, '7') + R"("})", false},
        EntryCase{"NestedValueWithinTheLimit", R"({"type": "int", "value": )" + Nested(60) + "}", false},
        EntryCase{"LongUnknownType", R"({"type": ")" + std::string(100000, 't') + R"(", "value": 1})", false},
        EntryCase{"ExtraMembersAreIgnored", R"({"type": "int", "value": 5, "note": "x"})", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace enginetest

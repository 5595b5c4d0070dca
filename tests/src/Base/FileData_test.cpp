// The save-file store: missing, damaged and foreign files, failed saves that keep the old file,
// and the reset of preferences and save file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Base/DataManagerBase.h"
#include "Base/FileData.h"
#include "Base/SpecialItem.h"
#include "Base/UpgradeItem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace Base {
namespace {

// Gives the tests raw access to the files behind the store. Paths come from FileData::PathOf, so
// the helpers and the store meet at the same file.
class FileDataTest : public engine::testing::TestWorld {
protected:
    // Only the template name varies, so it identifies which save was read back, and its length
    // sets the size of the file.
    std::shared_ptr<SpecialItem> Item(const std::string& name) {
        auto item = std::make_shared<SpecialItem>();
        item->id = "wheel";
        item->templateName = name;
        return item;
    }
    // A missing file reads as no bytes.
    std::vector<char> Bytes(const std::string& fileName) {
        std::ifstream in(FileData::PathOf(fileName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // the test loads it. Old contents are truncated, and zero bytes in the string are written like
    // others.
    void WriteRaw(const std::string& fileName, const std::string& bytes) {
        std::ofstream(FileData::PathOf(fileName), std::ios::binary) << bytes;
    }
};

TEST_F(FileDataTest, SavesAndLoadsARecord) {
    EXPECT_TRUE(FileData::Save("save", Item("Wheel_07")));
    EXPECT_EQ(FileData::PathOf("save"), dataPath() / "save.gd");
    // A first save logs a line break after the name; a save over an existing file logs a space
    // there, as the next test expects.
    EXPECT_TRUE(log.Contains("[FileData] Save Done: save\n" + FileData::PathOf("save").string()));
    auto back = FileData::Load<SpecialItem>("save");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->templateName, std::optional<std::string>("Wheel_07"));
    EXPECT_TRUE(log.Contains("[LoadData] Done: save"));
}

TEST_F(FileDataTest, SavingOverAnExistingFileLogsTheTimeAndReadsTheNewGraph) {
    FileData::Save("save", Item("a much longer template name than the next one"));
    log.Clear();
    FileData::Save("save", Item("short"));
    EXPECT_TRUE(log.Contains("[FileData] Save Done: save "));
    EXPECT_EQ(FileData::Load<SpecialItem>("save")->templateName, std::optional<std::string>("short"));
    // The file is replaced, not overwritten in place: no tail of the longer graph is left.
    EXPECT_EQ(Bytes("save").size(), engine::nrbf::Serialize(Item("short")).size());
}

TEST_F(FileDataTest, AStaleTemporaryFileIsRemovedAtLoadAndTheSaveStillReads) {
    FileData::Save("save", Item("Wheel_07"));
    std::ofstream(dataPath() / "save.gd.tmp", std::ios::binary)
        << "half a graph";  // a save cut short by a kill
    // The leftover has the name of the store's temporary file, so the load has to ignore its
    // contents and read save.gd, which the interrupted save had not replaced yet.
    auto back = FileData::Load<SpecialItem>("save");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->templateName, std::optional<std::string>("Wheel_07"));
    EXPECT_FALSE(std::filesystem::exists(dataPath() / "save.gd.tmp"));
    EXPECT_TRUE(log.Contains("interrupted save"));
}

TEST_F(FileDataTest, MissingFileIsNoneWithAWarning) {
    EXPECT_EQ(FileData::Load<SpecialItem>("nothing"), nullptr);
    EXPECT_EQ(log.Count("[LoadData] Error nothing NOT found", engine::LogLevel::Warning), 1);
    // A missing file is an ordinary state and stays a warning, unlike an unreadable one, which
    // logs at the exception level.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
}

// The bytes are a std::string because binary rows can hold zeros, which would end a C string. The
// name goes into the test name, so only letters, digits and underscores fit.
struct BadFile {
    const char* name;
    std::string bytes;
};

class FileDataBadFile : public FileDataTest, public testing::WithParamInterface<BadFile> {};

// A save file that cannot be read is kept aside for a person to look at, and the log says so: the next save
// would otherwise replace it without a trace.
TEST_P(FileDataBadFile, IsNoneMovedAsideAndLogged) {
    WriteRaw("save", GetParam().bytes);
    EXPECT_EQ(FileData::Load<SpecialItem>("save"), nullptr);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 1);
    const auto aside = FileData::PathOf("save").string() + ".damaged";
    EXPECT_EQ(log.Count("the save file " + FileData::PathOf("save").string() + " cannot be read; moved to " +
                            aside + ", a fresh profile starts",
                        engine::LogLevel::Exception),
              1);
    EXPECT_FALSE(log.Contains("[LoadData] Done"));
    EXPECT_FALSE(std::filesystem::exists(FileData::PathOf("save")));
    std::ifstream in(aside, std::ios::binary);
    // For the "empty" row this would also hold with no copy at all; the existence check after the
    // save covers that case.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              GetParam().bytes);

    EXPECT_TRUE(FileData::Save("save", Item("fresh")));
    EXPECT_TRUE(std::filesystem::exists(aside)) << "the save does not touch the damaged copy";
}

// A well-formed record of another type: it parses, and only the check of the root type can refuse
// it.
std::string ForeignRecord() {
    auto bytes = engine::nrbf::Serialize(std::make_shared<UpgradeItem>());
    return {bytes.begin(), bytes.end()};
}

// Runs while the parameter list is built, before a test world exists, so it cannot use the
// fixture's helpers. A file that cannot be opened gives an empty string.
std::string Fixture(const char* name) {
    std::ifstream in(std::filesystem::path(HOUSE_TEST_DATA) / "nrbf" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A xorshift generator with a fixed start gives the same 4096 bytes in each run, so a failure can
// be repeated. The start must not be zero: shifts and xors of zero stay zero.
std::string RandomBytes() {
    std::string bytes(4096, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Keeps the low 8 bits of the 32-bit state.
        c = static_cast<char>(x);
    }
    return bytes;
}

// The rows fail at different depths: no data, no valid header, a valid graph with the wrong root,
// and graphs that end early. "cut" keeps the first 40 bytes of the foreign record.
INSTANTIATE_TEST_SUITE_P(Files, FileDataBadFile,
                         testing::Values(BadFile{"empty", ""}, BadFile{"text", "not a save file at all"},
                                         BadFile{"wrong_root_type", ForeignRecord()},
                                         BadFile{"cut", ForeignRecord().substr(0, 40)},
                                         BadFile{"truncated_played_game", Fixture("truncated.gd")},
                                         BadFile{"random_bytes", RandomBytes()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDataTest, AFileFarLargerThanAnySaveIsRefusedUnreadAndMovedAside) {
    WriteRaw("save", Fixture("played.gd"));
    // Growing the file keeps the fixture's bytes at the front and fills the rest with zeros, so
    // the size is what marks it as wrong.
    std::filesystem::resize_file(FileData::PathOf("save"), 200u << 20);  // sparse: no disk is used
    EXPECT_EQ(FileData::Load<SpecialItem>("save"), nullptr);
    // 200u << 20 is 200 * 1048576 = 209715200.
    EXPECT_TRUE(log.Contains("209715200 bytes, far more than a save file holds"));
    EXPECT_TRUE(log.Contains("a fresh profile starts"));
    EXPECT_EQ(std::filesystem::file_size(FileData::PathOf("save").string() + ".damaged"), 200u << 20);
}

TEST_F(FileDataTest, OnlyTheNewestDamagedCopyIsKept) {
    WriteRaw("save", "first");
    FileData::Load<SpecialItem>("save");
    // The store moved "first" aside, so this makes a new save.gd; the second load must then
    // replace an existing damaged copy.
    WriteRaw("save", "second");
    FileData::Load<SpecialItem>("save");
    std::ifstream in(FileData::PathOf("save").string() + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "second");
}

TEST_F(FileDataTest, NullRootSavesAndLoadsAsNone) {
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    FileData::Save<SpecialItem>("save", nullptr);
    EXPECT_EQ(FileData::Load<SpecialItem>("save"), nullptr);
    // The result is null as for a missing or damaged file; this line in the log is what tells a
    // stored null apart.
    EXPECT_TRUE(log.Contains("[LoadData] Done: save"));
}

TEST_F(FileDataTest, FailedSaveKeepsThePreviousFileAndReportsTheFolderOnce) {
    FileData::Save("save", Item("kept"));
    auto before = Bytes("save");
    // The temporary file cannot be made: the save fails before anything touches the old file.
    std::filesystem::create_directory(FileData::PathOf("save").string() + ".tmp");
    // Drops the entries of the good save, so the counts below cover the failures alone.
    log.Clear();
    int errors = 0;
    // The failure is reported twice over, through the callback and in the returned result, and
    // both must name the file.
    const Base::SaveResult failed = FileData::Save("save", Item("lost"), [&](const std::exception& e) {
        ++errors;
        EXPECT_NE(std::string(e.what()).find("save.gd"), std::string::npos);
    });
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.error.find("save.gd"), std::string::npos);
    EXPECT_EQ(log.Count("cannot write to the data folder " + dataPath().string(), engine::LogLevel::Error),
              1);
    EXPECT_FALSE(log.Contains("Save Done"));
    EXPECT_EQ(Bytes("save"), before);
    // The load must work beside the blocking directory and leave it in place, or the save that
    // follows would succeed.
    EXPECT_EQ(FileData::Load<SpecialItem>("save")->templateName, std::optional<std::string>("kept"));

    EXPECT_FALSE(FileData::Save("save", Item("lost")));  // no callback; the folder was reported already
    engine::prefs().SetInt("a", 1);
    // Blocks the preferences the same way. They share the data folder with the save file, so their
    // failure must not add a second folder error.
    std::filesystem::create_directory(dataPath() / "prefs.json.tmp");
    EXPECT_FALSE(engine::prefs().Save());
    // Three failed writes since the log was cleared, two saves and one of the preferences, make
    // one error line.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);

    // Clearing the obstacle is enough; an earlier failure does not stop later saves.
    std::filesystem::remove(FileData::PathOf("save").string() + ".tmp");
    EXPECT_TRUE(FileData::Save("save", Item("saved again")));
    EXPECT_EQ(FileData::Load<SpecialItem>("save")->templateName, std::optional<std::string>("saved again"));
}

TEST_F(FileDataTest, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    FileData::Save("save", Item("x"));
    FileData::Delete("save");
    // The second call meets no file and must stay quiet.
    FileData::Delete("save");
    EXPECT_FALSE(std::filesystem::exists(FileData::PathOf("save")));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
}

// Makes the base class's Load and Save public so that the test can call them from outside.
class Hub : public DataManagerBase {
public:
    using DataManagerBase::Load;
    using DataManagerBase::Save;
};

TEST_F(FileDataTest, DataManagerBaseUsesTheApplicationIdentifierAndResetsEverything) {
    Hub& hub = Make("hub").AddComponent<Hub>();
    EXPECT_EQ(DataManagerBase::SaveFileName(), engine::application().identifier());
    // Counts failure callbacks; it is checked at the end, since a save that succeeds must not call
    // back.
    int errors = 0;
    hub.Save(Item("hub"), [&](const std::exception&) { ++errors; });
    EXPECT_TRUE(std::filesystem::exists(dataPath() / (engine::application().identifier() + ".gd")));
    EXPECT_EQ(hub.Load<SpecialItem>()->templateName, std::optional<std::string>("hub"));
    engine::prefs().SetInt("some_key", 3);

    // Clears two separate stores, the preferences and the save file; the checks below look at
    // each.
    hub.Reset();
    EXPECT_FALSE(engine::prefs().HasKey("some_key"));
    EXPECT_EQ(hub.Load<SpecialItem>(), nullptr);
    // The file is gone rather than unreadable, so the load ends as for a profile that was never
    // saved.
    EXPECT_TRUE(log.Contains("NOT found"));
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace Base

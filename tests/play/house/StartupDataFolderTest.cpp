// The start-up over a data folder that a first launch filled and that then went bad: it still gets past the
// loading screen to the house, says once what is wrong, and keeps what was on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "HouseFixture.h"
#include "admob/Sim.h"
#include "appsflyer/AppsFlyer.h"
#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/Finger.h"
#include "engine/ui/RectTransform.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"
#include "game/C_GameMananger.h"
#include "game/PlayerData.h"
#include "scenes/select/SelectScene.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the later comparisons byte for byte. A file that can't be opened gives an
// empty string, not an error, which is why SetUp() checks that the save it read isn't empty.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file name comes from a default WorldConfig, so the path is right only while the world under
// test keeps the default identifier.
fs::path SaveFile(const fs::path& folder) {
    return folder / (engine::WorldConfig{}.identifier + ".gd");
}

// One way to spoil the folder. plant runs between the two launches. starsKept is false only where
// the damage costs the player the stars stored by the first launch.
struct FolderCase {
    const char* name;
    void (*plant)(const fs::path& folder);
    const char* reported;  // the one line that says what is wrong
    engine::LogLevel level;
    bool starsKept = true;
};

class StartupDataFolderTest : public HouseTest, public ::testing::WithParamInterface<FolderCase> {
protected:
    // Two launches over one folder. The order matters: the first must shut down before its files
    // are read, the copies must be taken before plant() changes them, and the log is cleared so
    // that the counts cover the second launch only.
    void SetUp() override {
        Launch();
        BringUpDataHub();
        ASSERT_TRUE(RunUntil([] { return Base::DataManager::IsLoaded; }, 64));
        PlayerData::StarAmount(7);
        world().Shutdown();  // the first launch ends: profile and preferences on disk
        prefsBefore = ReadBytes(dataPath() / "prefs.json");
        saveBefore = ReadBytes(SaveFile(dataPath()));
        ASSERT_FALSE(saveBefore.empty());
        GetParam().plant(dataPath());
        RestartWorld();
        log.Clear();
        Launch();
        world().scenes().LoadScene(0);
        RunFrame();
    }
    void Launch() {
        ResetStandIns();
        RegisterGame();
    }
    std::string activeScene() { return world().scenes().GetActiveScene().name(); }

    std::string prefsBefore, saveBefore;
};

// The stars show what survived: 7 from the first launch, or 0 where the preferences were lost. The
// card is then tapped to prove that the game beyond the selection still opens.
TEST_P(StartupDataFolderTest, ReachesTheHouseAndReportsTheFaultOnce) {
    ASSERT_TRUE(RunUntil([this] { return activeScene() == scenes::kSelectSceneName; }, 64 * 60))
        << "stuck on " << activeScene();
    EXPECT_EQ(PlayerData::StarAmount(), GetParam().starsKept ? 7 : 0);
    RunFrame();
    engine::testing::Finger finger{world()};  // the fixture's own points at the first launch's World
    finger.Tap(UiScreenPoint(engine::ui::RectOf(*engine::SceneObject::Find("Canvas/Card_Panda"))));
    ASSERT_TRUE(RunUntil([this] { return activeScene() == "Game" && C_GameMananger::mc_this; }, 64 * 20));
    // The world ends before the counting, so a repeat of the message during shutdown would be
    // counted too. The second count ignores the level and so also catches the same line logged at
    // another one.
    world().Shutdown();
    EXPECT_EQ(log.Count(GetParam().reported, GetParam().level), 1);
    EXPECT_EQ(log.Count(GetParam().reported), 1);
}

void BlockWrites(const fs::path& folder) {
    // A folder where a write's temporary file must go fails every write, for root too.
    fs::create_directory(folder / "prefs.json.tmp");
    fs::create_directory(SaveFile(folder).string() + ".tmp");
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Adds an entry at the front of the preference file the first launch wrote.
void AddPrefsEntry(const fs::path& folder, const std::string& entry) {
    // The comma after the entry relies on the file holding at least one entry already. Without a
    // '{', find() gives npos, npos + 1 wraps to 0 and the entry lands at the very front.
    std::string text = ReadBytes(folder / "prefs.json");
    text.insert(text.find('{') + 1, entry + ",");
    WriteBytes(folder / "prefs.json", text);
}

// Nested(3) is "[[[]]]": the brackets balance, so depth is the only thing wrong with the value.
std::string Nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

void NestPrefsValue(const fs::path& folder) {
    AddPrefsEntry(folder, R"("deep": {"type": "int", "value": )" + Nested(100000) + "}");
}
// The file stays valid JSON, but a bare 5 stands where an entry has an object with type and value.
// Only this entry is lost, and the stars stay.
void MalformPrefsEntry(const fs::path& folder) {
    AddPrefsEntry(folder, R"("oops": 5)");
}
void CutSaveFile(const fs::path& folder) {
    const std::string bytes = ReadBytes(SaveFile(folder));
    WriteBytes(SaveFile(folder), bytes.substr(0, bytes.size() / 2));
}
void NestRemoteValue(const fs::path& folder) {
    WriteBytes(folder / "remote_config.json", R"({"timeToWaitOpenAd": )" + Nested(100000) + "}");
}

// Each text is only a fragment of the expected line. The stars outlive a cut save file but not a
// preference file that is refused as a whole.
INSTANTIATE_TEST_SUITE_P(
    Folders, StartupDataFolderTest,
    ::testing::Values(
        FolderCase{"WritesFail", &BlockWrites, "cannot write to the data folder ", engine::LogLevel::Error},
        FolderCase{"PrefsValueNestedTooDeep", &NestPrefsValue, "is damaged (nested deeper than",
                   engine::LogLevel::Error, false},
        FolderCase{"PrefsEntryMalformed", &MalformPrefsEntry, "Prefs: the entry 'oops' is dropped",
                   engine::LogLevel::Warning},
        FolderCase{"SaveFileCut", &CutSaveFile, "cannot be read; moved to ", engine::LogLevel::Exception},
        FolderCase{"RemoteValueNestedTooDeep", &NestRemoteValue,
                   "remote_config.json is refused (nested deeper than", engine::LogLevel::Error}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, so that its test runs only with blocked writes and not with the cases that
// alter the files themselves.
class UnwritableFolderTest : public StartupDataFolderTest {};

// The files are compared after the second shutdown, since a shutdown is when the first launch had
// put them on disk. The empty reported text isn't read here.
TEST_P(UnwritableFolderTest, KeepsWhatWasOnDisk) {
    ASSERT_TRUE(RunUntil([this] { return activeScene() == scenes::kSelectSceneName; }, 64 * 60));
    world().Shutdown();
    EXPECT_EQ(ReadBytes(dataPath() / "prefs.json"), prefsBefore);
    EXPECT_EQ(ReadBytes(SaveFile(dataPath())), saveBefore);
    EXPECT_TRUE(log.Contains("cannot write to the data folder " + dataPath().string() + " ("));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolderTest,
                         ::testing::Values(FolderCase{"WritesFail", &BlockWrites, "",
                                                      engine::LogLevel::Error}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

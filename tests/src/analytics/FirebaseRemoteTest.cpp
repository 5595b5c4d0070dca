/*
 * Follows GameConfig values out to remote configuration as typed defaults and back again after a
 * fetch. The remote side is played by a remote_config.json file in the data folder, so a test
 * writes that file, or leaves it out, before it fetches. The fixture starts the services with
 * defaults built from the record, runs the fetch routine to its end and copies values back only on
 * Success. A test therefore looks at the recorded status as well as the record, because an
 * unchanged record can mean either a failed fetch or defaults that came back.
 */
#include <fstream>

#include "FirebaseFixture.h"
#include "analytics/FirebaseRemote.h"
#include "data/GameConfig.h"

namespace {

using Base::FirebaseManager;
using Base::FirebaseRemote;
using Base::FirebaseStatus;
using Base::GameConfig;
using Value = firebase::remote_config::DefaultValue;

TEST(RemoteDefaults, TheTwentyFiveKeysInOrderWithTheirTypes) {
    GameConfig config;
    config._FTUE_Level = std::nullopt;  // a null text goes out as the empty text
    config.adShowFromLevel(-3);         // the repairing getter's value goes out
    const auto defaults = FirebaseRemote::BuildDefaults(config);
    const std::vector<std::string> keys = {"bundleVersion",
                                           "FTUE_Play",
                                           "FTUE_Character",
                                           "FTUE_CharacterSelect",
                                           "FTUE_Level",
                                           "FTUE_LevelVariant",
                                           "timePlayToShowAd",
                                           "timePlayToShowAdReduce",
                                           "timePlayToShowOpenAd",
                                           "timeToWaitOpenAd",
                                           "adShowInterFTUE",
                                           "adShowFromLevel",
                                           "adInterOnComplete",
                                           "adUseBackup",
                                           "adUseBackupRewardInter",
                                           "adUseBackupBannerInter",
                                           "adUseOpenBackup",
                                           "adUseNative",
                                           "adUseInPlay",
                                           "forceInterToReward",
                                           "forceRewardToInter",
                                           "forceInterEverywhere",
                                           "adInterOpenUnitId",
                                           "adMrecOpenUnitId",
                                           "restartOnOpenGame"};
    // Stops the test on a size mismatch, since the loop and the fixed indexes below would
    // otherwise read past the end.
    ASSERT_EQ(defaults.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(defaults[i].first, keys[i]) << i;
    }
    // Each expected value is built from the C++ type it goes out with: int32 at 0 and 11, text at
    // 2 and 4, float at 7 and 9, bool at 24.
    EXPECT_EQ(defaults[0].second, Value(std::int32_t{999999999}));
    EXPECT_EQ(defaults[2].second, Value(std::string("masarati")));
    EXPECT_EQ(defaults[4].second, Value(std::string("")));
    EXPECT_EQ(defaults[7].second, Value(-5.0f));
    EXPECT_EQ(defaults[9].second, Value(3.5f));
    EXPECT_EQ(defaults[11].second, Value(std::int32_t{0}));
    // The raw field holds 0 by now as well, so the repair is stored in the record and not just
    // applied to the value sent out.
    EXPECT_EQ(config._adShowFromLevel, 0);
    EXPECT_EQ(defaults[24].second, Value(true));
}

class RemoteReadBack : public FirebaseFixture {
protected:
    void FetchInto(GameConfig& config) {
        StartAll(FirebaseRemote::BuildDefaults(config));
        // The field is static and keeps its value between tests, so it is reset here; a callback
        // that does not run then cannot pass for an earlier test's Success.
        last = FirebaseStatus::UnAvailable;
        RunToEnd(Start(FirebaseManager::DoFetchRemoteData([](FirebaseStatus s) { last = s; }, 12, 2.5f)));
        if (last == FirebaseStatus::Success) {
            FirebaseRemote::ReadBackInto(config);
        }
    }
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before a fetch reads it.
    void WriteRemote(const std::string& text) { std::ofstream(dataPath() / "remote_config.json") << text; }
    // Static because the fetch callback has an empty capture list and so has no fixture object to
    // write through.
    static inline FirebaseStatus last = FirebaseStatus::UnAvailable;
};

TEST_F(RemoteReadBack, PresentFileOverwritesItsKeysOnly) {
    // Numbers and booleans come both bare and quoted; the quoted "1.5", "4" and "true" have to
    // convert to the type of their field.
    WriteRemote(R"({"timeToWaitOpenAd": "1.5", "bundleVersion": 4294967297, "restartOnOpenGame": false,
                    "FTUE_Character": "kitten", "adShowFromLevel": "4", "adUseBackup": "true", "unknown": 1})");
    GameConfig config;
    FetchInto(config);
    ASSERT_EQ(last, FirebaseStatus::Success);
    EXPECT_EQ(config.timeToWaitOpenAd(), 1.5f);
    // 4294967297 is 2^32 + 1, and the low 32 bits that are kept give 1.
    EXPECT_EQ(config.bundleVersion, 1);
    EXPECT_FALSE(config.restartOnOpenGame);
    EXPECT_EQ(config.FTUE_Character(), "kitten");
    EXPECT_EQ(config.adShowFromLevel(), 4);
    EXPECT_TRUE(config.adUseBackup);
    EXPECT_EQ(config.timePlayToShowAd(), 15.0f);  // not remote: the default it sent comes back
    EXPECT_EQ(config.FTUE_Level(), "");
}

TEST_F(RemoteReadBack, AbsentFileLeavesTheRecordAsItWas) {
    GameConfig config;
    config.timePlayToShowAd(0.1f);
    FetchInto(config);
    // A missing file still counts as a successful fetch, so the read-back does run and finds the
    // defaults sent at the start.
    ASSERT_EQ(last, FirebaseStatus::Success);
    EXPECT_EQ(config.timePlayToShowAd(), 0.1f);  // the float's own text round-trips
    // A detour through float would show here: the nearest float to 999999999 is 1000000000.
    EXPECT_EQ(config.bundleVersion, 999999999);
    EXPECT_TRUE(config.restartOnOpenGame);
}

TEST_F(RemoteReadBack, MalformedFileFailsAndTheRecordStays) {
    // The object breaks off after the colon, so the text cannot be parsed as JSON.
    WriteRemote(R"({"timeToWaitOpenAd": )");
    GameConfig config;
    FetchInto(config);
    EXPECT_EQ(last, FirebaseStatus::UnkownError);
    // Still the value from before the fetch, because FetchInto skips the read-back on any status
    // but Success.
    EXPECT_EQ(config.timeToWaitOpenAd(), 3.5f);
}

// Recovers the order of reads from the log, where each getter call leaves a line that starts with
// the same prefix and the key.
TEST_F(RemoteReadBack, ReadsKeysInTheReadBackOrder) {
    GameConfig config;
    FetchInto(config);
    std::vector<std::string> keys;
    for (const auto& line : log.lines()) {
        const std::string prefix = "-------> Firebase Remote: ";
        if (line.rfind(prefix, 0) == 0) {
            // Cuts out the key between the prefix and the next space. The prefix is 26 characters,
            // so for bundleVersion the space is found at 39 and 13 characters are taken.
            keys.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
        }
    }
    // Guards the begin() + 6 below, which needs at least six elements.
    ASSERT_GE(keys.size(), 6u);
    // Differs from the order of the defaults: here FTUE_Level and FTUE_LevelVariant come before
    // the two character keys.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
              (std::vector<std::string>{"bundleVersion", "FTUE_Play", "FTUE_Level", "FTUE_LevelVariant",
                                        "FTUE_Character", "FTUE_CharacterSelect"}));
    EXPECT_EQ(keys.back(), "restartOnOpenGame");
    EXPECT_EQ(keys.size(), 25u);
}

}  // namespace

namespace {

TEST_F(RemoteReadBack, StatusReportNamesEveryService) {
    StartAll();
    // Drops the lines written during start-up, so the report is the one entry left.
    log.Clear();
    FirebaseManager::LogStatus();
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 matches only at the very start, so the report may go on after these
    // lines. Remote Status is Completed and not Success because no fetch has run.
    EXPECT_EQ(
        log.lines()[0].rfind("------------------\nFirebase Status: Available\nAnalytic Status: Initialized\n"
                             "Remote Status: Completed\nMessage Status: Completed\n",
                             0),
        0u)
        << log.lines()[0];
}

}  // namespace

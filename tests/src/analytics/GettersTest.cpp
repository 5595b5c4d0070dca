/*
 * Checks the typed remote-config getters of FirebaseManager from stored text to returned value and
 * log line. Each fixture writes remote_config.json, starts the services with defaults and runs a
 * fetch to its end, so the test bodies read settled values. The getters are static, so a test
 * needs no object of its own, only that finished SetUp.
 */
#include <fstream>

#include "FirebaseFixture.h"
#include "engine/core/Log.h"

namespace {

using Base::FirebaseManager;
using engine::LogLevel;

class Getters : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the start and the fetch below.
        std::ofstream(dataPath() / "remote_config.json") << R"({
            "big": 4294967301, "neg": -1, "ratio": " 1.5 ", "comma": "1,5", "words": "many",
            "yes": "yes", "maybe": "maybe", "text": "abc", "exp": "2e1", "huge": "1e39",
            "control": "\u00011e300", "controlNegative": "\u0001-1e300"})";
        // This key is not in the JSON, so a read that gives 7 can only have come from these
        // defaults.
        StartAll({{"default_only", std::int32_t{7}}});
        RunToEnd(Start(FirebaseManager::DoFetchRemoteData([](Base::FirebaseStatus) {}, 12, 2.5f)));
    }
};

TEST_F(Getters, IntegersKeepTheirLowThirtyTwoBits) {
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits leaves 5.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("big", 0), 5);
    EXPECT_TRUE(log.Contains("-------> Firebase Remote: big | 4294967301"));
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("neg", 0), -1);
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("default_only", 0), 7);
    // Text that is no number gives the caller's default and logs one error.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("text", 42), 42);
    EXPECT_EQ(log.Count("text Exception: ", LogLevel::Error), 1);
}

TEST_F(Getters, FloatsReadAsEnUsTextElseAsTheDoubleReading) {
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("ratio", 0), 1.5f);
    EXPECT_TRUE(log.Contains("-------> Firebase Remote: ratio    1.5   |  1.5 DoubleValue: 1.5"));
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("exp", 0), 20.0f);
    // 1e39 lies above the largest float, about 3.4e38, and reads as infinity, not as the default.
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("huge", 0), std::numeric_limits<float>::infinity());
    // No en-US number (a control character leads), read as a double beyond float range: an infinity.
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("control", 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("controlNegative", 0),
              -std::numeric_limits<float>::infinity());
    // "1,5" is no en-US number and no double either: the default stands, with the error logged.
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("comma", 9), 9.0f);
    EXPECT_EQ(log.Count("-------> Firebase Remote: comma Exception: ", LogLevel::Error), 1);
}

TEST_F(Getters, BooleansAndTexts) {
    EXPECT_TRUE(FirebaseManager::RemoteGetValueBoolean("yes", false));
    EXPECT_TRUE(log.Contains("-------> Firebase Remote: yes | True"));
    // The default is true here, so a failed parse that simply gave false would be noticed.
    EXPECT_TRUE(FirebaseManager::RemoteGetValueBoolean("maybe", true));
    EXPECT_EQ(log.Count("-------> Firebase Remote: maybe Exception: ", LogLevel::Error), 1);
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("words", ""), "many");
    EXPECT_EQ(FirebaseManager::RemoteGetValueArray("text"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST_F(Getters, MissingKeysGiveTheDefaultWithAWarning) {
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("absent", "d"), "d");
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("absent", 3), 3);
    EXPECT_FALSE(FirebaseManager::RemoteGetValueArray("absent"));
    // One warning for each of the three reads above, the array getter included, which takes no
    // default and gives an empty result.
    EXPECT_EQ(log.Count("-------> Firebase Remote: absent NOT FOUND", LogLevel::Warning), 3);
}

}  // namespace

namespace {

class LongRemoteValue : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        // The first literal ends with the value's opening quote and the last begins with its
        // closing one, so the 5000 letters form one JSON string.
        std::ofstream(dataPath() / "remote_config.json")
            << R"({"adInterOpenUnitId": ")" << std::string(5000, 'u') << R"("})";
        StartAll({{"adInterOpenUnitId", std::string("")}});
        RunToEnd(Start(FirebaseManager::DoFetchRemoteData([](Base::FirebaseStatus) {}, 12, 2.5f)));
    }
};

// The game gets the whole value; the log only its start.
TEST_F(LongRemoteValue, IsReadWholeAndLoggedCut) {
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("adInterOpenUnitId", ""), std::string(5000, 'u'));
    const auto bytes = FirebaseManager::RemoteGetValueArray("adInterOpenUnitId");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 5000u);
    EXPECT_TRUE(
        log.Contains("-------> Firebase Remote: adInterOpenUnitId | " + std::string(120, 'u') + "..."));
    EXPECT_TRUE(log.Contains("\nadInterOpenUnitId: " + std::string(120, 'u') + "..."));
    // The bound covers every entry: 1000 leaves room for a cut value with its prefix, while the
    // full 5000 letters would break it.
    for (const auto& line : log.entries()) EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 80);
}

}  // namespace

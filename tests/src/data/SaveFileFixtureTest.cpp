// Save files written by the .NET serializer, read and compared value by value with the
// reference listing; the files we write read back the same.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "PlayedGame.h"
#include "data/GameData.h"
#include "engine/nrbf/Error.h"
#include "engine/nrbf/Json.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Schema.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::nrbf::Deserialize;

// Binary mode keeps the bytes unchanged on every platform. A file that can't be opened records a
// failure but does not stop the test, and the result is then an empty buffer.
std::vector<std::uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(std::string(HOUSE_TEST_DATA) + "/nrbf/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parsed once, on first use, and shared by the tests. The ordered JSON type keeps keys in file
// order, which the key comparison in ExpectSame relies on.
const Json& Expected() {
    static const Json expected = [] {
        std::ifstream in(std::string(HOUSE_TEST_DATA) + "/nrbf/expected.json");
        return Json::parse(in);
    }();
    return expected;
}

// Field-by-field comparison; a float in the listing is compared as the single it stands for.
void ExpectSame(const Json& want, const Json& got, const std::string& path) {
    // The listing's -0.3 parses as a double, while a single -0.3f widened to double is about
    // -0.300000012. Narrowing both sides to float makes them equal without a tolerance.
    if (want.is_number_float()) {
        ASSERT_TRUE(got.is_number()) << path;
        EXPECT_EQ(static_cast<float>(want.get<double>()), static_cast<float>(got.get<double>())) << path;
        return;
    }
    if (want.is_object()) {
        ASSERT_TRUE(got.is_object()) << path;
        std::vector<std::string> wantKeys, gotKeys;
        for (const auto& [k, v] : want.items()) {
            wantKeys.push_back(k);
        }
        for (const auto& [k, v] : got.items()) {
            gotKeys.push_back(k);
        }
        // Names and order must both match. The check also has to come before the loop below, since
        // got is const and indexing it with an absent key is undefined.
        ASSERT_EQ(wantKeys, gotKeys) << path;
        for (const auto& [k, v] : want.items()) {
            ExpectSame(v, got[k], path + "." + k);
        }
        return;
    }
    if (want.is_array()) {
        ASSERT_TRUE(got.is_array()) << path;
        // Stops this branch on a size mismatch, so got[i] stays in range.
        ASSERT_EQ(want.size(), got.size()) << path;
        for (std::size_t i = 0; i < want.size(); ++i) {
            ExpectSame(want[i], got[i], path + "[" + std::to_string(i) + "]");
        }
        return;
    }
    // Integers, strings, booleans and nulls are compared exactly.
    EXPECT_EQ(want, got) << path;
}

// The record tree as the listing shows it: every saved member, written from the raw fields.
Json View(const std::shared_ptr<Base::GameData>& data) {
    return Json::parse(engine::nrbf::ToJson(engine::nrbf::ToGraph(data)));
}

class SaveFileFixture : public testing::TestWithParam<const char*> {};

TEST_P(SaveFileFixture, ReadsEveryValue) {
    auto data = Deserialize<Base::GameData>(ReadFile(GetParam()));
    // A file whose root is null gives an empty pointer, which is compared as JSON null instead of
    // being passed to View.
    ExpectSame(Expected().at(GetParam()), data ? View(data) : Json(nullptr), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileFixture,
                         testing::Values("fresh.gd", "played.gd", "tail.gd", "null-root.gd"),
                         [](const auto& info) {
                             // Test names can't contain dots or dashes, so the name is cut at the
                             // first one: "null-root.gd" becomes "null". Two files sharing that
                             // first part would clash.
                             std::string n = info.param;
                             return n.substr(0, n.find_first_of(".-"));
                         });

TEST(SaveFile, ReadsTypedValuesOfThePlayedFile) {
    auto data = Deserialize<Base::GameData>(ReadFile("played.gd"));
    // Fatal on failure, because the lines below dereference all three.
    ASSERT_TRUE(data && data->gameConfig && data->userData);
    EXPECT_EQ(data->gameConfig->_reviceType, Base::CurrencyType::Hard);
    EXPECT_EQ(data->gameConfig->_timePlayToShowAdReduce, -0.3f);
    EXPECT_FALSE(data->gameConfig->_FTUE_LevelVariant.has_value());
    EXPECT_EQ(data->userData->totalHardSpend(), 6);
    EXPECT_EQ(data->userData->totalTimePlay(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(data->userData->levelData->level(), 10) << "stored 12, read capped";
    EXPECT_FALSE(data->paintDatas.has_value());
    ASSERT_EQ(data->vehicleDatas->size(), 1u);
    const auto& vehicle = *data->vehicleDatas->front();
    // Compares pointers, not contents: the current upgrade and the second list entry must be one
    // shared object after reading.
    EXPECT_EQ(vehicle._current, (*vehicle._upgradeList)[1]) << "one record reached twice";
    EXPECT_EQ((*data->stageDatas)[1]->saveLevels->at(1)->timeTrialTicks(), 0);
    EXPECT_EQ((*data->stageDatas)[0]->saveLevels->at(1)->timeTrialTicks(), 638500000000000000);
}

TEST(SaveFile, RefusesTheTruncatedFileAndEveryCutOfThePlayedOne) {
    EXPECT_THROW((void)Deserialize<Base::GameData>(ReadFile("truncated.gd")), engine::nrbf::Error);
    auto bytes = ReadFile("played.gd");
    // Starts with an empty buffer and cuts every 7 bytes. As n stays below the full size, every
    // prefix is incomplete and must throw.
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW((void)Deserialize<Base::GameData>(cut), engine::nrbf::Error) << n;
    }
}

TEST(SaveFile, WritesThePlayedValuesAsTheReferenceSerializerDid) {
    auto bytes = engine::nrbf::Serialize(house_save::PlayedGameData());
    auto reference = ReadFile("played.gd");
    // Equal sizes are required before the byte loop, which indexes both buffers with the same k.
    ASSERT_EQ(bytes.size(), reference.size());
    ExpectSame(Expected().at("played.gd"), View(Deserialize<Base::GameData>(bytes)), "written");
    // Same layout and ids; only the lists' private modification counters can differ.
    std::size_t differing = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // A differing byte adds 1, so the limit below is in bytes, not in fields.
        differing += bytes[k] != reference[k];
    }
    EXPECT_LE(differing, 2u);
}

TEST(SaveFile, WritesAFreshRecordAsTheReferenceSerializerDid) {
    // Compared byte for byte, with no allowance for differences as in the played file.
    EXPECT_EQ(engine::nrbf::Serialize(std::make_shared<Base::GameData>()), ReadFile("fresh.gd"));
}

TEST(SaveFile, RoundTripsAPlayedRecordWithManyItems) {
    auto data = house_save::PlayedGameData(200);
    auto back = Deserialize<Base::GameData>(engine::nrbf::Serialize(data));
    // An argument of 200 gives 203 wheel entries, so the round trip covers a record much larger
    // than the stored files.
    ASSERT_EQ(back->wheelDatas->size(), 203u);
    ExpectSame(View(data), View(back), "round trip");
}

}  // namespace

/*
 * Logs analytics events and looks at three places where they may leave a trace: the JSON lines in
 * the data folder, the list of events in memory and the call journal. The places differ on
 * purpose: a switched-off collection still journals the call, and a missing data folder still
 * keeps the event in memory.
 */
#include <nlohmann/json.hpp>

#include "SdkFixture.h"
#include "firebase/Analytics.h"
#include "firebase/Journal.h"

namespace {

using namespace firebase;
using nlohmann::ordered_json;

class AnalyticsSdk : public SdkFixture {};

TEST_F(AnalyticsSdk, EventsKeepParameterOrderAndTypesInTheJsonLines) {
    // The names are out of alphabetical order, so a container that sorts would show up as alpha,
    // mid, zeta. The three value types check that numbers are not turned into text.
    const std::vector<analytics::Parameter> params = {
        {"zeta", std::int64_t{5}}, {"alpha", 1.5}, {"mid", std::string("text")}};
    analytics::LogEvent("play_game_dishes", params);
    analytics::LogEvent("no_params");
    analytics::SetUserProperty("total_play", "3");

    auto lines = ReadLines("analytics.jsonl");
    // The user property shares the file with the events, which makes three lines, but it is
    // missing from the event list, which holds two.
    ASSERT_EQ(lines.size(), 3u);
    auto first = ordered_json::parse(lines[0]);
    EXPECT_EQ(first["name"], "play_game_dishes");
    std::vector<std::string> keys;
    for (auto& [k, v] : first["params"].items()) {
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_TRUE(first["params"]["zeta"].is_number_integer());
    EXPECT_DOUBLE_EQ(first["params"]["alpha"].get<double>(), 1.5);
    EXPECT_EQ(ordered_json::parse(lines[2])["kind"], "user_property");

    auto events = analytics::sim::Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(events[0].parameters[0].value), 5);
    EXPECT_TRUE(events[1].parameters.empty());
    EXPECT_EQ(sim::Journal::Count("analytics.LogEvent"), 2u);
}

TEST_F(AnalyticsSdk, CollectionSwitchMayThrowAndOffDropsEvents) {
    auto s = sim::Current();
    s.collectionThrows = "collection unavailable";
    sim::Configure(s);
    EXPECT_THROW(analytics::SetAnalyticsCollectionEnabled(true), std::runtime_error);

    // Default settings remove the scripted throw; otherwise switching the collection off would
    // throw as well.
    sim::Configure({});
    analytics::SetAnalyticsCollectionEnabled(false);
    analytics::LogEvent("dropped");
    EXPECT_TRUE(analytics::sim::Events().empty());
    EXPECT_TRUE(ReadLines("analytics.jsonl").empty());
    EXPECT_EQ(sim::Journal::Count("analytics.LogEvent"), 1u);  // the call itself is still journaled
}

TEST_F(AnalyticsSdk, NoDataFolderWritesNoFile) {
    auto host = sim::CurrentHost();
    // An empty path stands for having no data folder. The other host members are kept by changing
    // a copy of the current host.
    host.dataFolder.clear();
    sim::SetHost(host);
    analytics::LogEvent("anything");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "analytics.jsonl"));
    EXPECT_EQ(analytics::sim::Events().size(), 1u);
}

}  // namespace

/*
 * Checks what reaches the analytics service when game code logs events, sets user properties or
 * reports items. Calls go through FirebaseManager, and the tests read the outcome from the
 * simulated service's lists of events and properties and from the log. Most cases need the
 * services started first, which the Events fixture does in its set-up; EventsBeforeStart leaves
 * that out to show calls being dropped. Debug mode is a stored preference that silences LogEvent
 * but not the other calls tested here.
 */
#include "Base/ItemData.h"
#include "FirebaseFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "firebase/Analytics.h"

namespace {

using Base::AnalyticParams;
using Base::FirebaseManager;
using Base::FirebaseStatus;
using engine::LogLevel;
namespace fa = firebase::analytics;

class Events : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        StartAll();
    }
    void DebugOn() { engine::prefs().SetInt("DebugModeIsOn", 1); }
};

TEST_F(Events, NameAndParametersAreNormalisedInOrder) {
    // Covers the parameter kinds in one call; the monostate entry has no value and is left out, so
    // four entries become three.
    FirebaseManager::LogEvent("PlayGame.Level", AnalyticParams{{"Placement", std::string("DressingReward")},
                                                               {"Count", std::int32_t{5}},
                                                               {"none", std::monostate{}},
                                                               {"Rate", 1.5f}});
    auto events = fa::sim::Events();
    ASSERT_EQ(events.size(), 1u);
    // The event name is lower-cased and its dot becomes an underscore, with no underscore between
    // the joined words: PlayGame gives playgame.
    EXPECT_EQ(events[0].name, "playgame_level");
    ASSERT_EQ(events[0].parameters.size(), 3u);
    EXPECT_EQ(events[0].parameters[0].name, "placement");
    // Text values are split at capitals, unlike the event name: DressingReward gives
    // dressing_reward.
    EXPECT_EQ(events[0].parameters[0].value, fa::Value(std::string("dressing_reward")));
    // The int32 goes out as int64 and, below, the float as double; 1.5 is exact in both types, so
    // plain equality holds.
    EXPECT_EQ(events[0].parameters[1].value, fa::Value(std::int64_t{5}));
    EXPECT_EQ(events[0].parameters[2].value, fa::Value(1.5));
    EXPECT_TRUE(log.Contains("[Firebase] LogEvent: playgame_level"));
}

TEST_F(Events, WithoutParametersSendsNone) {
    FirebaseManager::LogEvent("play_game_dishes");
    auto events = fa::sim::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].parameters.empty());
}

TEST_F(Events, EmptyNameIsRefused) {
    FirebaseManager::LogEvent("");
    EXPECT_TRUE(fa::sim::Events().empty());
    EXPECT_EQ(log.Count("eventName IsNullOrEmpty", LogLevel::Warning), 1);
}

TEST_F(Events, DebugModeStopsOnlyLogEvent) {
    DebugOn();
    // Start-up has already logged, so the log is emptied before checking that LogEvent writes
    // nothing at all in debug mode.
    log.Clear();
    FirebaseManager::LogEvent("play_game_dishes");
    EXPECT_TRUE(fa::sim::Events().empty());
    EXPECT_TRUE(log.entries().empty());
    // These two calls do not heed the debug switch and still reach the service.
    FirebaseManager::SetUser("total_play", std::string("3"));
    FirebaseManager::LogLevelComplete("dishes", "");
    ASSERT_EQ(fa::sim::UserProperties().size(), 1u);
    auto events = fa::sim::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, fa::kEventLevelUp);
    EXPECT_EQ(events[0].parameters[0].name, "character");
    EXPECT_EQ(events[0].parameters[1].value, fa::Value(std::string("dishes")));
}

TEST_F(Events, SetUserSendsTheTitleUnchanged) {
    FirebaseManager::SetUser("Total_Play", std::string("3"));
    ASSERT_EQ(fa::sim::UserProperties().size(), 1u);
    EXPECT_EQ(fa::sim::UserProperties()[0].first, "Total_Play");
    EXPECT_TRUE(log.Contains("[Firebase] SetUser: Total_Play property: 3"));
    // A null property is dropped, so the count stays at the one sent above.
    FirebaseManager::SetUser("x", std::nullopt);
    EXPECT_EQ(fa::sim::UserProperties().size(), 1u);
}

// Keeps the base set-up without StartAll, so the analytics status is still Initialing.
class EventsBeforeStart : public FirebaseFixture {};

TEST_F(EventsBeforeStart, AreDroppedWithTheStatusAndTheRawName) {
    FirebaseManager::LogEvent("PlayGame.Level");
    FirebaseManager::SetUser("total_play", std::string("1"));
    FirebaseManager::LogLevelComplete("dishes", "");
    EXPECT_TRUE(fa::sim::Events().empty());
    EXPECT_TRUE(fa::sim::UserProperties().empty());
    // The warning carries the name as the caller gave it, before any normalising.
    EXPECT_EQ(log.Count("[Firebase] AnalyticStatus: Initialing PlayGame.Level", LogLevel::Warning), 1);
    // Counts by a shorter text that also matches the line above, so one warning from each of the
    // three calls makes 3.
    EXPECT_EQ(log.Count("[Firebase] AnalyticStatus: Initialing", LogLevel::Warning), 3);
}

TEST_F(Events, EventsReachTheJsonLinesFile) {
    FirebaseManager::LogEvent("ad_manganger_init");
    // Read while the services are still running, so the event must be in the file by the time
    // LogEvent returns.
    std::ifstream in(dataPath() / "analytics.jsonl");
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find("\"ad_manganger_init\""), std::string::npos) << line;
}

}  // namespace

namespace {

TEST_F(Events, LogItemSendsTheItemsIdAndFlags) {
    Base::ItemData item;
    item.id = "hat_red";
    item.isOwner = true;
    FirebaseManager::LogItem("ItemPicked", item);
    auto events = fa::sim::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "itempicked");
    ASSERT_EQ(events[0].parameters.size(), 3u);
    // The parameter name is spelled itemdd in what is sent, and the test pins that spelling.
    EXPECT_EQ(events[0].parameters[0].name, "itemdd");
    EXPECT_EQ(events[0].parameters[0].value, fa::Value(std::string("hat_red")));
    // Flags go out as the texts True and False, not as booleans; isOwner was set above, and the
    // third parameter is a flag left unset.
    EXPECT_EQ(events[0].parameters[1].value, fa::Value(std::string("True")));
    EXPECT_EQ(events[0].parameters[2].value, fa::Value(std::string("False")));
}

}  // namespace

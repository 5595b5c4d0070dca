/*
 * Drives the remote-config calls as a game would and checks what can be read back: defaults,
 * values from remote_config.json, the cache age and scripted failures. Answers arrive through
 * continuations on the main-thread queue, so the FetchNow and ActivateNow wrappers drain that
 * queue and turn each call into a plain return value. A file value becomes readable in two steps,
 * fetch and then activate, and tests that skip or fail one step expect the older value. Scripted
 * cases change a copy of the simulator's settings and hand it back through sim::Configure before
 * the call they test. The conversion table at the end builds ConfigValue directly and needs no
 * fetch.
 */
#include <fstream>
#include <iterator>
#include <optional>

#include "SdkFixture.h"
#include "firebase/Journal.h"
#include "firebase/RemoteConfig.h"

namespace {

using namespace firebase;
using namespace firebase::remote_config;
using std::chrono::hours;

class RemoteConfigSdk : public SdkFixture {
protected:
    // Fetches and runs the main-thread answer; returns the task status seen by the continuation.
    std::optional<TaskStatus> FetchNow(hours cache = hours(12)) {
        // Stays empty if no answer ran during the drain, and an empty optional equals no status,
        // so the callers' comparisons fail then too. The continuation writes to this local by
        // reference: a fetch that is held back must not go through this helper, as its answer
        // would come after the return.
        std::optional<TaskStatus> seen;
        FetchAsync(cache, [&seen](const VoidTask& t) { seen = t.status; });
        DrainMain();
        return seen;
    }
    // True means the activation had something new to put in place. Comparing with false still
    // fails on an empty result, so a lost answer is not mistaken for "nothing new".
    std::optional<bool> ActivateNow() {
        std::optional<bool> activated;
        ActivateAsync([&activated](const Task<bool>& t) { activated = t.result; });
        DrainMain();
        return activated;
    }
};

TEST_F(RemoteConfigSdk, DefaultsAnswerOnTheMainThreadQueueAndKeepTheirTypes) {
    bool answered = false;
    SetDefaultsAsync({{"b", true}, {"i", std::int32_t{7}}, {"f", 0.1f}, {"s", std::string("x")}},
                     [&answered](const VoidTask& t) { answered = t.status == TaskStatus::Completed; });
    // The continuation waits in the queue even though the defaults need no network; an answer made
    // inside the call would fail here.
    EXPECT_FALSE(answered);
    EXPECT_EQ(DrainMain(), 1);
    EXPECT_TRUE(answered);
    // Keys come back sorted, not in the order b, i, f, s in which they were set.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"b", "f", "i", "s"}));
    EXPECT_TRUE(GetValue("b").BooleanValue());
    EXPECT_EQ(GetValue("i").LongValue(), 7);
    // Widened to double first, 0.1f would read 0.10000000149011612.
    EXPECT_EQ(GetValue("f").StringValue(), "0.1");  // a float default keeps its own shortest text
    EXPECT_EQ(GetValue("s").Source(), ValueSource::DefaultValue);
    // An unknown key does not throw; its source is what tells it from a default.
    EXPECT_EQ(GetValue("none").Source(), ValueSource::StaticValue);
}

TEST_F(RemoteConfigSdk, MissingFileFetchesNothingAndSucceeds) {
    SetDefaultsAsync({{"k", std::string("default")}}, [](const VoidTask&) {});
    DrainMain();
    EXPECT_EQ(FetchNow(), TaskStatus::Completed);
    EXPECT_EQ(Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_NE(Info().fetchTimeMs, 0);
    // A successful fetch counts as something to activate even when it brought no values, and the
    // default still shows through.
    EXPECT_EQ(ActivateNow(), true);
    EXPECT_EQ(GetValue("k").StringValue(), "default");
}

TEST_F(RemoteConfigSdk, FileValuesBecomeActiveAfterActivation) {
    // Mixes a string, a number, a boolean and a null. 4294967297 is 2^32 + 1, so a path through 32
    // bits would give 1.
    WriteDataFile(
        "remote_config.json",
        R"({"timeToWaitOpenAd": "1.5", "bundleVersion": 4294967297, "adUseBackup": true, "n": null})");
    SetDefaultsAsync({{"adUseBackup", false}}, [](const VoidTask&) {});
    DrainMain();
    EXPECT_EQ(FetchNow(), TaskStatus::Completed);
    EXPECT_FALSE(GetValue("adUseBackup").BooleanValue());  // fetched, not yet active
    EXPECT_EQ(ActivateNow(), true);
    EXPECT_TRUE(GetValue("adUseBackup").BooleanValue());
    EXPECT_EQ(GetValue("adUseBackup").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(GetValue("timeToWaitOpenAd").StringValue(), "1.5");
    EXPECT_EQ(GetValue("bundleVersion").LongValue(), 4294967297LL);
    // The null entry "n" makes no key.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"adUseBackup", "bundleVersion", "timeToWaitOpenAd"}));
}

// Nested(2) gives "[[1]]".
std::string Nested(int levels, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(levels), '[') + inner +
           std::string(static_cast<std::size_t>(levels), ']');
}

// The name becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
struct BadRemoteFile {
    const char* name;
    std::string text;
};

class RemoteConfigBadFile : public RemoteConfigSdk, public testing::WithParamInterface<BadRemoteFile> {};

// The file is refused as a whole: the fetch fails with one short error line and the defaults stand.
TEST_P(RemoteConfigBadFile, FailsTheFetchLogsBrieflyAndDefaultsStand) {
    WriteDataFile("remote_config.json", GetParam().text);
    SetDefaultsAsync({{"k", std::string("default")}}, [](const VoidTask&) {});
    DrainMain();
    EXPECT_EQ(FetchNow(), TaskStatus::Faulted);
    EXPECT_EQ(Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(Info().lastFetchFailureReason, FetchFailureReason::Error);
    // The refused file leaves nothing behind to activate.
    EXPECT_EQ(ActivateNow(), false);
    EXPECT_EQ(GetValue("k").StringValue(), "default");
    auto logs = Logs();
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().first, sim::LogLevel::Error);
    EXPECT_NE(logs.back().second.find("remote_config.json"), std::string::npos);
    // Some rows hold 100000 characters or more, so the line cannot quote the whole text.
    EXPECT_LT(logs.back().second.size(), 400u);
    // Set aside whole, so a person can look at it and the next fetch finds none.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "remote_config.json"));
    std::ifstream aside(dir_ / "remote_config.json.damaged", std::ios::binary);
    // A missing copy would read as an empty string, which no row's text equals, so this also
    // proves that the copy exists.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), GetParam().text);
}

// NestedTooDeep and TooLarge are well-formed JSON, refused for their depth and their 5 MiB alone.
// BrokenLongString ends in \q, which is no JSON escape, after a long run of valid text.
INSTANTIATE_TEST_SUITE_P(
    Files, RemoteConfigBadFile,
    testing::Values(BadRemoteFile{"NoJson", "{ not json"}, BadRemoteFile{"NoObject", "[1, 2]"},
                    BadRemoteFile{"NestedTooDeep", R"({"timeToWaitOpenAd": )" + Nested(100000) + "}"},
                    BadRemoteFile{"TooLarge", R"({"k": ")" + std::string(5 << 20, 'x') + R"("})"},
                    BadRemoteFile{"BrokenLongString", R"({"k": ")" + std::string(100000, 'x') + "\\q"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigSdk, AValueNestedWithinTheLimitIsKeptAsItsText) {
    WriteDataFile("remote_config.json", R"({"k": )" + Nested(20) + "}");
    FetchNow();
    ActivateNow();
    EXPECT_EQ(GetValue("k").StringValue(), Nested(20));
}

TEST_F(RemoteConfigSdk, CachedValuesServeWithinTheCacheAgeOnly) {
    WriteDataFile("remote_config.json", R"({"k": "one"})");
    FetchNow(hours(12));
    ActivateNow();
    WriteDataFile("remote_config.json", R"({"k": "two"})");
    // The first fetch is younger than 12 hours, so the changed file is not picked up; the zero age
    // below forces a new read.
    FetchNow(hours(12));
    EXPECT_EQ(ActivateNow(), false);  // served from the cache: nothing new to activate
    EXPECT_EQ(GetValue("k").StringValue(), "one");
    FetchNow(hours(0));
    EXPECT_EQ(ActivateNow(), true);
    EXPECT_EQ(GetValue("k").StringValue(), "two");
    auto fetches = sim::Journal::Find("remote_config.FetchAsync");
    // The journal records each call, including the one served from the cache.
    ASSERT_EQ(fetches.size(), 3u);
    EXPECT_EQ(fetches[2].args, R"({"cacheExpirationHours":0})");
}

// The reason is compared directly only for a failed status, but it also decides whether a throttle
// end time is expected, so a row without a failure still needs one other than Throttled.
struct ScriptedFetch {
    sim::FetchResult result;
    LastFetchStatus status;
    FetchFailureReason reason;
    TaskStatus task;
};

// Indexed by the enumerator's value: the names must follow the order of sim::FetchResult, and a
// new enumerator needs an entry here.
std::string ScriptedFetchName(const ::testing::TestParamInfo<ScriptedFetch>& info) {
    static const char* names[] = {"FromFile", "Throttled", "Error", "Invalid", "Pending"};
    return names[static_cast<int>(info.param.result)];
}

class ScriptedFetchResults : public RemoteConfigSdk, public ::testing::WithParamInterface<ScriptedFetch> {};

TEST_P(ScriptedFetchResults, SetTheFetchInfo) {
    const auto c = GetParam();
    auto s = sim::Current();
    s.fetchResult = c.result;
    sim::Configure(s);
    EXPECT_EQ(FetchNow(), c.task);
    const auto info = Info();
    EXPECT_EQ(info.lastFetchStatus, c.status);
    if (c.status == LastFetchStatus::Failure) {
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
    }
    // Comparing two booleans checks both directions: a throttled fetch must set an end time and
    // the other rows must leave it at zero.
    EXPECT_EQ(info.throttledEndTimeMs != 0, c.reason == FetchFailureReason::Throttled);
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptedFetchResults,
                         ::testing::Values(ScriptedFetch{sim::FetchResult::Throttled,
                                                         LastFetchStatus::Failure,
                                                         FetchFailureReason::Throttled, TaskStatus::Faulted},
                                           ScriptedFetch{sim::FetchResult::Error, LastFetchStatus::Failure,
                                                         FetchFailureReason::Error, TaskStatus::Faulted},
                                           ScriptedFetch{sim::FetchResult::Invalid, LastFetchStatus::Failure,
                                                         FetchFailureReason::Invalid, TaskStatus::Faulted},
                                           ScriptedFetch{sim::FetchResult::Pending, LastFetchStatus::Pending,
                                                         FetchFailureReason::Invalid, TaskStatus::Completed}),
                         ScriptedFetchName);

TEST_F(RemoteConfigSdk, HeldFetchAnswersOnlyAfterRelease) {
    auto s = sim::Current();
    // The answer now passes two gates: the simulator keeps it until Release, then the queue keeps
    // it until the drain.
    s.fetch.delivery = sim::Delivery::Held;
    sim::Configure(s);
    std::optional<TaskStatus> seen;
    FetchAsync(hours(12), [&seen](const VoidTask& t) { seen = t.status; });
    DrainMain();
    EXPECT_FALSE(seen);
    EXPECT_EQ(sim::Release(sim::Op::Fetch), 1);
    EXPECT_FALSE(seen);  // released answers still come through the main-thread queue
    DrainMain();
    EXPECT_EQ(seen, TaskStatus::Completed);
}

TEST_F(RemoteConfigSdk, ScriptedThrows) {
    auto s = sim::Current();
    // These errors leave the call itself; they do not arrive as a faulted task.
    s.setDefaultsThrows = "defaults refused";
    s.infoThrows = "no info";
    s.throwOnRead = {"k"};
    sim::Configure(s);
    EXPECT_THROW(SetDefaultsAsync({}, [](const VoidTask&) {}), FirebaseException);
    EXPECT_THROW(Info(), FirebaseException);
    EXPECT_THROW(GetValue("k"), std::runtime_error);
    s.infoThrowsSdkError = false;
    sim::Configure(s);
    // EXPECT_THROW with std::runtime_error would also accept a type derived from it, so the catch
    // clauses, the SDK type first, tell the two apart.
    try {
        Info();
        FAIL();
    } catch (const FirebaseException&) {
        FAIL() << "expected a plain error";
    } catch (const std::runtime_error&) {
    }
}

// An empty optional means that the conversion must throw, not that it goes unchecked.
struct Conversion {
    std::string text;
    std::optional<std::int64_t> asLong;
    std::optional<bool> asBool;
    std::optional<double> asDouble;
};

// GoogleTest finds this by argument-dependent lookup and prints the text in failure messages.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ConfigValueConversions : public ::testing::TestWithParam<Conversion> {};

TEST_P(ConfigValueConversions, ReadOrThrow) {
    const auto c = GetParam();
    ConfigValue v(c.text, ValueSource::RemoteValue);
    if (c.asLong) {
        EXPECT_EQ(v.LongValue(), *c.asLong);
    } else {
        EXPECT_THROW(v.LongValue(), std::invalid_argument);
    }
    if (c.asBool) {
        EXPECT_EQ(v.BooleanValue(), *c.asBool);
    } else {
        EXPECT_THROW(v.BooleanValue(), std::invalid_argument);
    }
    if (c.asDouble) {
        EXPECT_DOUBLE_EQ(v.DoubleValue(), *c.asDouble);
    } else {
        EXPECT_THROW(v.DoubleValue(), std::invalid_argument);
    }
    // The bytes are the raw text, with no terminator and no conversion that could fail.
    EXPECT_EQ(v.ByteArrayValue().size(), c.text.size());
}

// Conversions differ in strictness: " 2" is a double but not a long, "+7" is both, and empty text
// is false yet no number. "1.5" as a long throws instead of stopping at 1. Cases are named by
// index because such texts are not valid test names.
INSTANTIATE_TEST_SUITE_P(Table, ConfigValueConversions,
                         ::testing::Values(Conversion{"1", 1, true, 1.0}, Conversion{"0", 0, false, 0.0},
                                           Conversion{"TRUE", {}, true, {}}, Conversion{"off", {}, false, {}},
                                           Conversion{"", {}, false, {}}, Conversion{"1.5", {}, {}, 1.5},
                                           Conversion{"4294967297", 4294967297LL, {}, 4294967297.0},
                                           Conversion{" 2", {}, {}, 2.0}, Conversion{"+7", 7, {}, 7.0},
                                           Conversion{"abc", {}, {}, {}}, Conversion{"1,5", {}, {}, {}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace

#include <fstream>

#include "FirebaseFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Base::FirebaseManager;
using Base::FirebaseStatus;
using engine::LogLevel;
using firebase::sim::Delivery;
using firebase::sim::FetchResult;
using firebase::sim::Op;
using firebase::sim::Settings;

class Fetch : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        // 3.5 is the value read back as long as nothing fetched has been activated. The files
        // written by the tests hold other numbers, so a read tells which source answered.
        StartAll({{"timeToWaitOpenAd", 3.5f}});
        ASSERT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
    }
    // Runs DoFetchRemoteData to its end and returns every status its callback got.
    std::vector<FirebaseStatus> RunFetch(int cacheHours = 12, float timeOut = 2.5f) {
        // The list is static and outlives a single fetch; without this, a second RunFetch in the
        // same test would also return the statuses of the first.
        statuses.clear();
        RunToEnd(Start(FirebaseManager::DoFetchRemoteData(&Record, cacheHours, timeOut)));
        return statuses;
    }
    int StatusEvents(const std::string& name) {
        int n = 0;
        for (const auto& e : firebase::analytics::sim::Events()) {
            // The comparison adds 1 for an event with exactly this name and 0 for others.
            n += e.name == "dofetchremotedata_" + name;
        }
        return n;
    }
    // The routine is handed the plain address of this function, with no fixture object behind it,
    // so the list it fills has to be static as well.
    static void Record(FirebaseStatus s) { statuses.push_back(s); }
    static inline std::vector<FirebaseStatus> statuses;
};

TEST_F(Fetch, SuccessActivatesAndReportsOnce) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the fetch reads it. The number is stored as a string and still comes back as
    // the float 1.5.
    std::ofstream(dataPath() / "remote_config.json") << R"({"timeToWaitOpenAd": "1.5"})";
    EXPECT_EQ(RunFetch(), std::vector<FirebaseStatus>{FirebaseStatus::Success});
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Success);
    EXPECT_EQ(firebase::sim::Journal::Count("remote_config.ActivateAsync"), 1u);
    // The fetch time is the World's (frozen) clock, as a headless run's clock moves with its frames.
    EXPECT_TRUE(log.Contains(
        "[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time 1/1/2024 12:00:00 PM)."));
    EXPECT_TRUE(log.Contains("\ntimeToWaitOpenAd: 1.5"));
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("timeToWaitOpenAd", 0), 1.5f);
    for (const char* name : {"checking", "fetching", "success"}) {
        EXPECT_EQ(StatusEvents(name), 1) << name;
    }
}

struct FetchCase {
    const char* name;
    std::function<void(Settings&)> script;
    FirebaseStatus want;
    const char* logLine;
};

class FetchResults : public Fetch, public ::testing::WithParamInterface<FetchCase> {};

// Every row must end in a single callback, the same status in RemoteStatus, one error line, and no
// activation, so a fetch that failed cannot replace the values in use.
TEST_P(FetchResults, MapToOneStatus) {
    Script(GetParam().script);
    EXPECT_EQ(RunFetch(), std::vector<FirebaseStatus>{GetParam().want});
    EXPECT_EQ(FirebaseManager::RemoteStatus, GetParam().want);
    EXPECT_EQ(log.Count(GetParam().logLine, LogLevel::Error), 1) << GetParam().logLine;
    EXPECT_EQ(firebase::sim::Journal::Count("remote_config.ActivateAsync"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FetchResults,
    ::testing::Values(
        FetchCase{"Throttled", [](Settings& s) { s.fetchResult = FetchResult::Throttled; },
                  FirebaseStatus::TimeOut,
                  "[Firebase] DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until "},
        FetchCase{"Error", [](Settings& s) { s.fetchResult = FetchResult::Error; },
                  FirebaseStatus::UnkownError,
                  "[Firebase] DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason"},
        FetchCase{"OtherReason", [](Settings& s) { s.fetchResult = FetchResult::Invalid; },
                  FirebaseStatus::UnAvailable,
                  "[Firebase] DoFetchRemoteData LastFetchStatus.Failure: Invalid"},
        FetchCase{"Pending", [](Settings& s) { s.fetchResult = FetchResult::Pending; },
                  FirebaseStatus::Pending, "[Firebase] DoFetchRemoteData Latest Fetch call still pending."},
        FetchCase{"SdkException", [](Settings& s) { s.infoThrows = "broken"; }, FirebaseStatus::UnkownError,
                  "[Firebase] DoFetchRemoteData FirebaseException: broken"},
        FetchCase{"OtherException",
                  [](Settings& s) {
                      // The message is the same as in the row above; turning the second setting
                      // off makes it an exception that is not the SDK's own, which takes the other
                      // log line but ends in the same status.
                      s.infoThrows = "broken";
                      s.infoThrowsSdkError = false;
                  },
                  FirebaseStatus::UnkownError, "[Firebase] DoFetchRemoteData Exception: broken"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fetch, MalformedRemoteFileFailsAndDefaultsStand) {
    std::ofstream(dataPath() / "remote_config.json") << "{ nope";
    EXPECT_EQ(RunFetch(), std::vector<FirebaseStatus>{FirebaseStatus::UnkownError});
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("timeToWaitOpenAd", 0), 3.5f);
    EXPECT_TRUE(log.Contains("remote_config.json"));
}

// The fetch itself goes through here and just the activation faults: Success needs both steps.
TEST_F(Fetch, FailedActivationIsNoSuccess) {
    Script([](Settings& s) { s.activate.outcome = firebase::sim::Outcome::Faulted; });
    EXPECT_EQ(RunFetch(), std::vector<FirebaseStatus>{FirebaseStatus::UnkownError});
}

TEST_F(Fetch, LateAnswerAfterTheTimeOutChangesNothing) {
    // A held answer stays back until Release, so the routine can end only through its 2.5 s limit.
    Script([](Settings& s) { s.fetch.delivery = Delivery::Held; });
    std::ofstream(dataPath() / "remote_config.json") << R"({"timeToWaitOpenAd": "1.5"})";
    EXPECT_EQ(RunFetch(), std::vector<FirebaseStatus>{FirebaseStatus::TimeOut});
    EXPECT_TRUE(log.Contains("[Firebase] DoFetchRemoteData TimeOut 2.5"));
    // The answer arrives when the routine is already over. It must not call back again, activate
    // the file's 1.5 or alter RemoteStatus, so the default 3.5 is still read.
    firebase::sim::Release(Op::Fetch);
    RunFrames(3);
    EXPECT_EQ(statuses.size(), 1u);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::TimeOut);
    EXPECT_EQ(firebase::sim::Journal::Count("remote_config.ActivateAsync"), 0u);
    EXPECT_EQ(StatusEvents("timeout"), 2);  // the late answer only repeats the status event
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("timeToWaitOpenAd", 0), 3.5f);
}

TEST_F(Fetch, TimeScaleZeroNeverTimesOut) {
    Script([](Settings& s) { s.fetch.delivery = Delivery::Held; });
    // The limit counts scaled time, which stands still at scale 0. The answer is still noticed in
    // that state, so the routine ends with Success once it is released.
    world().time().scale = 0;
    auto handle = Start(FirebaseManager::DoFetchRemoteData(&Record, 12, 2.5f));
    RunFrames(1000);
    EXPECT_TRUE(handle.running());
    firebase::sim::Release(Op::Fetch);
    RunToEnd(handle);
    EXPECT_EQ(statuses, std::vector<FirebaseStatus>{FirebaseStatus::Success});
}

TEST_F(Fetch, OfflineReportsNoInternet) {
    engine::application().internetReachability = engine::NetworkReachability::NotReachable;
    EXPECT_EQ(RunFetch(), std::vector<FirebaseStatus>{FirebaseStatus::NoInternet});
    EXPECT_EQ(log.Count("[Firebase] DoFetchRemoteData NoInternet", LogLevel::Error), 1);
    EXPECT_EQ(StatusEvents("nointernet"), 1);
}

TEST_F(Fetch, OneFetchPerStart) {
    RunFetch();
    // Without a new StartAll the second call tells its callback Faulted but leaves RemoteStatus at
    // the Success of the first.
    EXPECT_EQ(RunFetch(), std::vector<FirebaseStatus>{FirebaseStatus::Faulted});
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Success);
    EXPECT_EQ(log.Count("[Firebase] NULL", LogLevel::Error), 1);
}

TEST_F(Fetch, CachedValuesAgeOnTheWorldsClock) {
    std::ofstream(dataPath() / "remote_config.json") << R"({"timeToWaitOpenAd": "1.5"})";
    RunFetch(12);
    std::ofstream(dataPath() / "remote_config.json") << R"({"timeToWaitOpenAd": "2.5"})";
    // The new start permits a second fetch. Its defaults lack timeToWaitOpenAd and the read falls
    // back to 0, so the 1.5 below must come from the earlier fetch: the cache is younger than 12 h
    // and the file's 2.5 is not picked up.
    StartAll({{"k", true}});
    RunFetch(12);
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("timeToWaitOpenAd", 0), 1.5f);
    // 12 * 3600 = 43200 s brings the cached data to its full permitted age, and the next fetch
    // reads the file again.
    world().clock().Advance(12 * 3600.0);
    StartAll({{"k", true}});
    RunFetch(12);
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("timeToWaitOpenAd", 0), 2.5f);
}

TEST_F(Fetch, CacheAgeIsTwelveHoursOrZeroInDebugMode) {
    RunFetch(12);
    // The caller passes 12 both times; with this preference set, the SDK is asked for 0 hours, so
    // cached data is not reused.
    engine::prefs().SetInt("DebugModeIsOn", 1);
    StartAll({{"k", true}});
    RunFetch(12);
    auto fetches = firebase::sim::Journal::Find("remote_config.FetchAsync");
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[0].args, R"({"cacheExpirationHours":12})");
    EXPECT_EQ(fetches[1].args, R"({"cacheExpirationHours":0})");
}

}  // namespace

/*
 * Walks the staged start of the Firebase services: dependency check, analytics, remote defaults,
 * then messaging. DoCheckStatus runs as a routine that polls frame by frame, and each stage leaves
 * its outcome in a static status that the tests read afterwards. Script sets how the simulated SDK
 * answers (held back, faulted, cancelled or throwing) and has to come before the start. Held
 * answers go out with Release; those given on worker threads need JoinWorkers before their effects
 * are read, while those for the main thread need a frame to run.
 */
#include <thread>
#include "FirebaseFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "firebase/Messaging.h"

namespace {

using Base::FirebaseManager;
using Base::FirebaseStatus;
using engine::LogLevel;
using firebase::sim::Delivery;
using firebase::sim::Op;
using firebase::sim::Outcome;
using firebase::sim::Settings;

class StagedStart : public FirebaseFixture {};

TEST_F(StagedStart, EveryStageAnswering) {
    StartAll();
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Completed);
    EXPECT_EQ(FirebaseManager::DefaultRemoteConfig.size(), 1u);

    std::vector<std::string> apis;
    for (const auto& e : firebase::sim::Journal::Entries()) {
        apis.push_back(e.api);
    }
    const std::vector<std::string> order = {
        "app.CheckAndFixDependenciesAsync", "analytics.SetAnalyticsCollectionEnabled",
        "remote_config.SetDefaultsAsync",   "messaging.AddTokenReceived",
        "messaging.AddMessageReceived",     "messaging.RequestPermissionAsync"};
    // Looks for the expected calls as a subsequence: at moves on only when the next expected name
    // turns up, so other calls may lie between. If two stages swapped places, at would stop short
    // of the full count.
    std::size_t at = 0;
    for (const auto& api : apis) {
        if (at < order.size() && api == order[at]) {
            ++at;
        }
    }
    EXPECT_EQ(at, order.size()) << "stages out of order";
    for (const char* line :
         {"[Firebase] CheckDependencies: Checking", "[Firebase] CheckDependencies: Available",
          "[Firebase] Analytics Initialized", "[Firebase] RemoteConfig SetDefaultsAsync Completed",
          "[Firebase] Messaging Initialized", "[Firebase] Messaging RequestPermissionAsync Completed"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(StagedStart, DependencyCheckTimingOutEndsWithStatusStillChecking) {
    Script([](Settings& s) { s.dependencyCheck.delivery = Delivery::Held; });
    const int frames = RunToEnd(Start(FirebaseManager::DoCheckStatus({}, 5.0f)));
    // 5 s times 64 frames per second is 320 frames.
    EXPECT_EQ(frames, 320);  // 5 s of 1/64 s frames
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Checking);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Initialing);
    // The time-out ends the whole routine, so no later stage has been started.
    EXPECT_EQ(firebase::sim::Journal::Count("analytics.SetAnalyticsCollectionEnabled"), 0u);

    // The answer that comes after the time-out still writes its status, from its worker thread.
    firebase::sim::Release(Op::DependencyCheck);
    // Waits for the worker to finish, since its status write could otherwise still be pending at
    // the next check.
    firebase::sim::JoinWorkers();
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available);
    // The late answer changes only its own status; the routine that would have started analytics
    // has already ended.
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
}

TEST_F(StagedStart, LateWorkerThreadAnswerWhileTheRoutinePolls) {
    Script([](Settings& s) { s.dependencyCheck.delivery = Delivery::Held; });
    // A time-out no thread start can reach, so the test does not depend on scheduling.
    auto handle = Start(FirebaseManager::DoCheckStatus(FirebaseManager::RemoteDefaults{{"k", true}}, 1e9f));
    // Ten frames without an answer show that the routine is waiting and has not given up.
    RunFrames(10);
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Checking);
    // A real thread now writes the status while the main thread keeps polling it frame by frame.
    firebase::sim::Release(Op::DependencyCheck);
    // Runs until the worker's write is seen, yielding so that the worker gets processor time. Even
    // 50,000,000 frames of 1/64 s come to 781,250 s, far below the 1e9 s time-out.
    EXPECT_TRUE(RunUntil(
        [] {
            std::this_thread::yield();
            return FirebaseManager::Status() != FirebaseStatus::Checking;
        },
        50'000'000));
    // Seeing the new status is not the end: the routine still has to take the analytics and remote
    // stages.
    RunToEnd(handle);
    firebase::sim::JoinWorkers();
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
}

TEST_F(StagedStart, DependencyNotAvailableLeavesTheOtherServicesUnstarted) {
    // Any answer other than Available ends the start; its text is logged unchanged as an error.
    Script([](Settings& s) { s.dependencyResult = "UnavailableUpdaterequired"; });
    StartAll();
    EXPECT_TRUE(log.Count("[Firebase] CheckDependencies: UnavailableUpdaterequired", LogLevel::Error) == 1);
    EXPECT_NE(FirebaseManager::Status(), FirebaseStatus::Available);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialing);
}

TEST_F(StagedStart, MissingDependencyTask) {
    // Covers the SDK handing back no task at all, which is logged as an error of its own.
    Script([](Settings& s) { s.dependencyTaskMissing = true; });
    StartAll();
    EXPECT_EQ(log.Count("[Firebase] CheckDependencies: task NULL", LogLevel::Error), 1);
}

TEST_F(StagedStart, DefaultsFaultedLogEachInnerErrorAndMessagingStillRuns) {
    Script([](Settings& s) {
        s.setDefaults.outcome = Outcome::Faulted;
        // Two errors, the second being a group that holds another one. The group is unfolded, so
        // "plain" is logged by itself, and code 1 appears as Error.Unknown.
        s.setDefaults.errors = {{"disk full", 1, {}}, {"group", std::nullopt, {{"plain", std::nullopt, {}}}}};
    });
    StartAll();
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Faulted);
    EXPECT_TRUE(log.Contains("[Firebase] RemoteConfig SetDefaultsAsync Encounted an error"));
    EXPECT_EQ(log.Count("Error.Unknown: disk full", LogLevel::Error), 1);
    EXPECT_EQ(log.Count("plain", LogLevel::Error), 1);
    // A failed remote stage does not hold up the stage after it.
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Completed);
}

TEST_F(StagedStart, StageFailuresBecomeStatuses) {
    // Three stages fail in one start, each in its own way, which works because none of them stops
    // the next.
    Script([](Settings& s) {
        s.collectionThrows = "no analytics";
        s.setDefaultsThrows = "no defaults";
        s.permission.outcome = Outcome::Cancelled;
    });
    StartAll();
    // A throw is recorded differently by stage: UnkownError for analytics, Faulted for the remote
    // defaults.
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::UnkownError);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Faulted);
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Canceled);
    EXPECT_TRUE(log.Contains("[Firebase] Analytics Initialized no analytics"));
    EXPECT_TRUE(log.Contains("[Firebase] RemoteConfig Initialized no defaults"));
    EXPECT_TRUE(log.Contains("[Firebase] Messaging RequestPermissionAsync Canceled"));
}

TEST_F(StagedStart, PermissionFaultNamesTheMessagingErrorCode) {
    Script([](Settings& s) {
        s.permission.outcome = Outcome::Faulted;
        // The simulated errors carry plain integer codes, hence the cast; the log must turn the
        // code back into the messaging error's name.
        s.permission.errors = {
            {"denied", static_cast<int>(firebase::messaging::Error::PermissionDenied), {}}};
    });
    StartAll();
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Faulted);
    EXPECT_EQ(log.Count("Error.PermissionDenied: denied", LogLevel::Error), 1);
}

TEST_F(StagedStart, EmptyDefaultsSkipTheRemoteStage) {
    // With no defaults there is nothing to send, so the remote stage is passed over, its status
    // stays Initialing and messaging follows directly.
    StartAll({});
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialing);
    EXPECT_EQ(firebase::sim::Journal::Count("remote_config.SetDefaultsAsync"), 0u);
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Completed);
}

TEST_F(StagedStart, TimedOutDefaultsAnswerLate) {
    Script([](Settings& s) { s.setDefaults.delivery = Delivery::Held; });
    StartAll();
    // The stage gave up waiting, which leaves the status as it was and lets messaging complete.
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialing);
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Completed);
    firebase::sim::Release(Op::SetDefaults);
    RunFrame();  // main-thread answers arrive through the engine's queue
    // The callback outlives the routine's wait and still records the result.
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
}

TEST_F(StagedStart, MessagingHandlersSubscribeOnceAndTheTokenIsNeverLogged) {
    StartAll();
    StartAll();  // the start-up scene runs again
    // One handler of each kind after two starts: a second subscription would handle each token and
    // message twice.
    EXPECT_EQ(firebase::messaging::sim::TokenHandlerCount(), 1);
    EXPECT_EQ(firebase::messaging::sim::MessageHandlerCount(), 1);
    EXPECT_EQ(FirebaseManager::FirebaseToken(), "stand-in-messaging-token");
    // The same token is also handed to AppsFlyer for uninstall tracking.
    EXPECT_EQ(appsflyer::sim::UninstallToken(), "stand-in-messaging-token");
    EXPECT_TRUE(log.Contains("[Firebase] Messaging: token received"));
    EXPECT_FALSE(log.Contains("stand-in-messaging-token"));

    firebase::messaging::sim::DeliverMessage({"sender", "m-7", {}});
    // The message is handled on a worker thread, so it must be joined before the stored message is
    // read.
    firebase::sim::JoinWorkers();
    ASSERT_TRUE(FirebaseManager::FirebaseMessage());
    EXPECT_EQ(FirebaseManager::FirebaseMessage()->messageId, "m-7");
}

TEST_F(StagedStart, AllInitializedEndsAtOnce) {
    StartAll();  // Status is Available from here on
    // Empties the journal, so the zero below speaks for the second start alone.
    firebase::sim::Journal::Clear();
    // With these two set by hand and analytics already Initialized, no stage has work left.
    FirebaseManager::RemoteStatus = FirebaseStatus::Initialized;
    FirebaseManager::MessageStatus = FirebaseStatus::Initialized;
    auto handle = Start(FirebaseManager::DoCheckStatus({}, 5.0f));
    // The routine ends inside Start, before a single frame has run.
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(firebase::sim::Journal::Entries().size(), 0u);
}

TEST_F(StagedStart, WithoutALiveInstance) {
    engine::Destroy(manager->sceneObject());
    // The manager is gone only after this frame; the checks below rely on that.
    RunFrame();
    // Without an instance Status reports Faulted, so callers need no null check of their own.
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Faulted);
    RunToEnd(Start(FirebaseManager::DoCheckStatus({}, 5.0f)));
    EXPECT_EQ(log.Count("[Firebase] NULL", LogLevel::Error), 1);
    FirebaseManager::LogEvent("anything");
    // The same text is logged as a warning by LogEvent but as an error by the start routine above,
    // so the two counts stay apart.
    EXPECT_EQ(log.Count("[Firebase] NULL", LogLevel::Warning), 1);
}

TEST_F(StagedStart, ASecondCopyDestroysItselfAndTheFirstStays) {
    auto& second = Make("FirebaseManager2");
    second.AddComponent<FirebaseManager>();
    // The duplicate's removal takes effect during this frame; before it both copies could still be
    // found.
    RunFrame();
    EXPECT_EQ(engine::FindObjectsOfType<FirebaseManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<FirebaseManager>().front(), manager);
}

}  // namespace

namespace {

TEST_F(StagedStart, TheWorldJoinsSdkThreadsWhenItShutsDown) {
    Script([](Settings& s) { s.dependencyCheck.delivery = Delivery::Held; });
    // The routine is left unfinished on purpose of the check: nothing here joins the worker, so
    // the shutdown has to.
    runner->StartRoutine(FirebaseManager::DoCheckStatus({}, 5.0f));
    firebase::sim::Release(Op::DependencyCheck);  // a worker thread starts now
    RestartWorld();
    EXPECT_EQ(firebase::sim::UnjoinedWorkers(), 0);
}

}  // namespace

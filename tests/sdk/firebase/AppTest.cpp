/*
 * Drives the simulated dependency check through its delivery modes and checks how often, on which
 * thread and with what result it answers. The fixture's Check starts a request whose callback
 * records into one shared Answer; a test sets the script first, then joins workers, releases held
 * answers or runs a lockstep world before reading it. A separate test covers the flattening of
 * nested task errors.
 */
#include <atomic>
#include <mutex>
#include <optional>

#include "SdkFixture.h"
#include "engine/core/WorkerLockstep.h"
#include "engine/core/World.h"
#include "firebase/App.h"
#include "firebase/Journal.h"

namespace {

using firebase::DependencyStatus;
using firebase::TaskStatus;
using namespace firebase::sim;

// Filled in by the callback on a worker, under the mutex. The tests read it without the lock, so
// they must join the workers first. The starting status and result differ from a successful
// answer, so a callback that did not run cannot pass for one.
struct Answer {
    std::mutex mutex;
    int calls = 0;
    bool hadTask = false;
    TaskStatus status = TaskStatus::Pending;
    DependencyStatus result = DependencyStatus::UnavailableOther;
    std::thread::id thread;
};

class DependencyCheck : public SdkFixture {
protected:
    void Check() {
        firebase::CheckAndFixDependenciesAsync([this](const firebase::Task<DependencyStatus>* task) {
            std::lock_guard lock(answer.mutex);
            ++answer.calls;
            answer.hadTask = task != nullptr;
            // The script can deliver a null task; status and result then keep what the previous
            // answer left.
            if (task) {
                answer.status = task->status;
                answer.result = task->result;
            }
            answer.thread = std::this_thread::get_id();
        });
    }
    Answer answer;
};

TEST_F(DependencyCheck, AnswersAvailableOnAWorkerThread) {
    Check();
    JoinWorkers();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, TaskStatus::Completed);
    EXPECT_EQ(answer.result, DependencyStatus::Available);
    EXPECT_NE(answer.thread, mainThread_);
    EXPECT_EQ(DrainMain(), 0);  // nothing goes through the main-thread queue
    EXPECT_EQ(Journal::Count("app.CheckAndFixDependenciesAsync"), 1u);
}

TEST_F(DependencyCheck, ScriptedResultNameAndMissingTask) {
    auto s = Current();
    s.dependencyResult = "UnavailableUpdating";
    Configure(s);
    Check();
    JoinWorkers();
    EXPECT_EQ(answer.result, DependencyStatus::UnavailableUpdating);
    EXPECT_EQ(firebase::ToString(answer.result), "UnavailableUpdating");

    s.dependencyTaskMissing = true;
    Configure(s);
    Check();
    JoinWorkers();
    // The count runs on over both checks, so 2 means one answer each.
    EXPECT_EQ(answer.calls, 2);
    EXPECT_FALSE(answer.hadTask);
}

TEST_F(DependencyCheck, HeldAnswerComesOnlyWhenReleasedAndStillOnAWorker) {
    auto s = Current();
    s.dependencyCheck.delivery = Delivery::Held;
    Configure(s);
    Check();
    JoinWorkers();
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(HeldCount(Op::DependencyCheck), 1);
    // Release returns how many answers it let go. They go out on a worker, hence the second join
    // before the count is read.
    EXPECT_EQ(Release(Op::DependencyCheck), 1);
    JoinWorkers();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_NE(answer.thread, mainThread_);
}

TEST_F(DependencyCheck, NeverAnswersAndResetDropsHeldAnswers) {
    auto s = Current();
    s.dependencyCheck.delivery = Delivery::Never;
    Configure(s);
    Check();
    JoinWorkers();
    EXPECT_EQ(answer.calls, 0);
    // An answer scripted as Never is not parked, so there is nothing to release later.
    EXPECT_EQ(HeldCount(Op::DependencyCheck), 0);

    s.dependencyCheck.delivery = Delivery::Held;
    Configure(s);
    Check();
    // Reset comes while the answer is still held, and the release after it must find nothing.
    Reset();
    EXPECT_EQ(Release(Op::DependencyCheck), 0);
    EXPECT_EQ(answer.calls, 0);
}

// A headless run's World holds its workers until the frame boundary; the answer still comes on a worker.
TEST_F(DependencyCheck, InALockstepWorldTheAnswerWaitsForTheFrameBoundary) {
    engine::World world(engine::WorldConfig{.dataPath = dir_});
    // Must come before Check, so that the worker is held from the start.
    auto& lockstep = engine::WorkerLockstep::Enable(world);
    Check();
    JoinWorkers();
    EXPECT_EQ(answer.calls, 0);
    // A held worker does not count as unjoined. RunHeld then runs it to its end, so the answer can
    // be read without another join.
    EXPECT_EQ(UnjoinedWorkers(), 0);
    EXPECT_EQ(lockstep.RunHeld(), 1);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.result, DependencyStatus::Available);
    EXPECT_NE(answer.thread, mainThread_);
}

TEST(TaskError, FlattenGivesTheLeavesOfNestedGroups) {
    firebase::TaskError group{
        "outer", std::nullopt, {{"a", 1, {}}, {"inner", std::nullopt, {{"b", 2, {}}, {"c", {}, {}}}}}};
    // Only leaves come out, in depth-first order: a, b, c. The groups "outer" and "inner" are
    // dropped, and c keeps its empty code.
    auto leaves = group.Flatten();
    ASSERT_EQ(leaves.size(), 3u);
    EXPECT_EQ(leaves[0].message, "a");
    EXPECT_EQ(leaves[1].errorCode, 2);
    EXPECT_EQ(leaves[2].message, "c");
    EXPECT_FALSE(leaves[2].errorCode.has_value());
}

}  // namespace

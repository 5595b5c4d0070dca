// Inside the stand-in Firebase SDK: worker threads, held answers and task building shared by its parts.
#pragma once

#include <functional>
#include <string>

#include "firebase/Sim.h"
#include "firebase/Task.h"

namespace firebase::sim::detail {

// Runs fn on a new SDK worker thread: at once (joined by JoinWorkers), or, when the World runs its workers in
// lockstep (engine::WorkerLockstep), at the next frame boundary.
void SpawnWorker(std::function<void()> fn);

// Delivers an answer by the script: now, when released, or never. `onWorker` picks a worker thread,
// otherwise the answer is posted to the main thread.
void Deliver(Op op, Delivery delivery, bool onWorker, std::function<void()> answer);

template <class T>
Task<T> MakeTask(const TaskScript& script, T result) {
    Task<T> task;
    switch (script.outcome) {
        case Outcome::Completed:
            task.status = TaskStatus::Completed;
            task.result = std::move(result);
            break;
        case Outcome::Cancelled:
            task.status = TaskStatus::Cancelled;
            break;
        case Outcome::Faulted:
            task.status = TaskStatus::Faulted;
            task.error = TaskError{"One or more errors occurred.", std::nullopt, script.errors};
            if (task.error->inner.empty()) {
                task.error->inner.push_back(TaskError{"Simulated failure", 1, {}});
            }
            break;
        case Outcome::Unfinished:
            task.status = TaskStatus::Pending;
            break;
    }
    return task;
}

// Each part forgets its own state here (called by Reset).
void ResetAnalytics();
void ResetRemoteConfig();
void ResetMessaging();

}  // namespace firebase::sim::detail

// The simulation setting of the stand-in Firebase SDK: how each asynchronous call answers, scriptable by
// tests.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "firebase/Task.h"

namespace firebase::sim {

// When an answer comes: at once, only when a test calls Release(), or never.
enum class Delivery { Now, Held, Never };

enum class Outcome { Completed, Faulted, Cancelled, Unfinished };

struct TaskScript {
    Delivery delivery = Delivery::Now;
    Outcome outcome = Outcome::Completed;
    // The errors of a faulted task (a group of them); one SDK error when empty.
    std::vector<TaskError> errors;
};

// The operations whose answers can be held back.
enum class Op { DependencyCheck, SetDefaults, Fetch, Activate, Permission };

// A scripted fetch result in place of reading remote_config.json.
enum class FetchResult { FromFile, Throttled, Error, Invalid, Pending };

struct Settings {
    TaskScript dependencyCheck;                  // answered on a worker thread
    std::string dependencyResult = "Available";  // a name of firebase::DependencyStatus
    bool dependencyTaskMissing = false;          // the continuation gets no task at all

    std::optional<std::string> collectionThrows;  // SetAnalyticsCollectionEnabled throws with this text

    TaskScript setDefaults;  // answered on the main thread
    std::optional<std::string> setDefaultsThrows;

    TaskScript fetch;  // answered on the main thread
    FetchResult fetchResult = FetchResult::FromFile;
    std::optional<std::string> infoThrows;  // Info() throws with this text
    bool infoThrowsSdkError = true;         // ... as a FirebaseException (else a plain error)

    TaskScript activate;                // answered on the main thread
    std::set<std::string> throwOnRead;  // GetValue() throws for these keys

    TaskScript permission;  // answered on a worker thread
    std::optional<std::string> permissionThrows;
    // Handed to token handlers from a worker thread when the first one subscribes; none: no token.
    std::optional<std::string> token = "stand-in-messaging-token";
};

// Replaces the whole setting; held answers stay held.
void Configure(const Settings& settings);
Settings Current();

// Lets every held answer of `op` go (worker-thread answers start their thread now). Returns how many.
int Release(Op op);
int HeldCount(Op op);

// Joins every SDK worker thread. A World that saw SDK threads start joins them itself when it shuts down.
void JoinWorkers();
// Worker threads started and not yet joined.
int UnjoinedWorkers();

// Joins the workers, drops held answers, forgets all SDK state and the journal, restores the defaults.
void Reset();

}  // namespace firebase::sim

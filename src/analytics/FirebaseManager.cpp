// Lifecycle, statuses, the staged start and the messaging handlers of FirebaseManager.
#include "analytics/FirebaseManager.h"

#include <mutex>

#include "appsflyer/AppsFlyer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "firebase/Analytics.h"
#include "firebase/App.h"

namespace Base {

using engine::Log;

// These three are shared by the whole process, written by the start stages and their SDK
// callbacks, and polled by WaitWhile. The dependency status is separate and lives in the
// instance's status_.
std::atomic<FirebaseStatus> FirebaseManager::AnalyticStatus{FirebaseStatus::Initialing};
std::atomic<FirebaseStatus> FirebaseManager::RemoteStatus{FirebaseStatus::Initialing};
std::atomic<FirebaseStatus> FirebaseManager::MessageStatus{FirebaseStatus::Initialing};
FirebaseManager::RemoteDefaults FirebaseManager::DefaultRemoteConfig;
engine::Ref<FirebaseManager> FirebaseManager::instance;

namespace {

// Token and message arrive on SDK threads; the game reads them on the main thread.
struct Inbox {
    std::mutex mutex;
    std::string token;
    std::optional<firebase::messaging::Message> message;
    bool subscribed = false;
};

// A function-local static is built on first use, and C++ makes that safe even when two threads
// arrive together.
Inbox& TheInbox() {
    static Inbox inbox;
    return inbox;
}

float FrameDelta() {
    return engine::World::current().time().delta;
}

// C++ exceptions carry no stack trace; the log names where the stage failed instead.
constexpr const char* kStackNote = "\nat FirebaseManager.DoCheckStatus";

}  // namespace

std::string_view ToString(IAPStatus status) {
    switch (status) {
        case IAPStatus::Show:
            return "Show";
        case IAPStatus::Click:
            return "Click";
        case IAPStatus::Success:
            return "Success";
        case IAPStatus::Failed:
            return "Failed";
    }
    // Reached only by a value outside the enumeration, since every named status returns above.
    return "Unknown";
}

void FirebaseManager::OnCreate() {
    try {
        // The first component stays the service; a later one asks for its own scene object to be
        // destroyed and leaves instance untouched.
        if (instance && instance.get() != this) {
            engine::World::current().Destroy(sceneObject());
        } else {
            instance = engine::Ref<FirebaseManager>(this);
        }
        engine::World::current().scenes().DontDestroyOnLoad(sceneObject());
    } catch (const std::exception& e) {
        Log::Error(std::string("[FirebaseHelper] Exception: ") + e.what());
    }
}

// Without a live instance the answer is Faulted rather than Checking, so a wait on
// DependenciesPending ends as soon as the service is gone.
FirebaseStatus FirebaseManager::Status() {
    auto* live = instance.get();
    return live ? live->status_->load() : FirebaseStatus::Faulted;
}

void FirebaseManager::SetStatus(FirebaseStatus s) {
    if (auto* live = instance.get()) {
        live->status_->store(s);
    }
}

// Returns a copy made under the lock, so the caller can keep it while an SDK thread stores a newer
// token.
std::string FirebaseManager::FirebaseToken() {
    std::lock_guard lock(TheInbox().mutex);
    return TheInbox().token;
}

std::optional<firebase::messaging::Message> FirebaseManager::FirebaseMessage() {
    std::lock_guard lock(TheInbox().mutex);
    return TheInbox().message;
}

void FirebaseManager::ResetStatics() {
    AnalyticStatus = FirebaseStatus::Initialing;
    RemoteStatus = FirebaseStatus::Initialing;
    MessageStatus = FirebaseStatus::Initialing;
    DefaultRemoteConfig.clear();
    instance.reset();
    std::lock_guard lock(TheInbox().mutex);
    TheInbox().token.clear();
    TheInbox().message.reset();
    TheInbox().subscribed = false;
}

// Logs how an SDK task ended and translates its state for the status fields. Pending maps to
// Initialing, which the pending checks treat as unfinished; the other three named states end the
// wait.
FirebaseStatus FirebaseManager::LogTaskCompletion(firebase::TaskStatus status,
                                                  const std::optional<firebase::TaskError>& error,
                                                  const std::string& operation) {
    switch (status) {
        case firebase::TaskStatus::Cancelled:
            Log::Warning(operation + " Canceled");
            return FirebaseStatus::Canceled;
        case firebase::TaskStatus::Faulted:
            Log::Error(operation + " Encounted an error");
            if (error) {
                // An error can hold several nested ones, so each is logged on its own line, with a
                // readable code in front when it has one.
                for (const auto& e : error->Flatten()) {
                    std::string prefix;
                    if (e.errorCode) {
                        prefix = "Error." + std::string(firebase::messaging::ErrorName(*e.errorCode)) + ": ";
                    }
                    Log::Error(prefix + e.message);
                }
            }
            return FirebaseStatus::Faulted;
        case firebase::TaskStatus::Pending:
            return FirebaseStatus::Initialing;
        case firebase::TaskStatus::Completed:
            Log::Info(operation + " Completed");
            return FirebaseStatus::Completed;
    }
    return FirebaseStatus::Initialing;
}

void FirebaseManager::SubscribeMessaging() {
    {
        // The SDK keeps its listeners for the whole process: one subscription serves every start.
        std::lock_guard lock(TheInbox().mutex);
        // The flag is tested and set under one lock, so two callers cannot both register. The lock
        // is released before the listeners are added: they take the same mutex, which is not
        // recursive, and a listener called during registration would otherwise block forever.
        if (TheInbox().subscribed) {
            return;
        }
        TheInbox().subscribed = true;
    }
    firebase::messaging::AddTokenReceived([](const std::string& token) {
        {
            // The inner block ends the lock before AppsFlyer is called, so readers of the token do
            // not wait for that call.
            std::lock_guard lock(TheInbox().mutex);
            TheInbox().token = token;
        }
        appsflyer::UpdateServerUninstallToken(token);
        // The token identifies this install to the push service: it stays out of the log.
        Log::Info("[Firebase] Messaging: token received");
    });
    firebase::messaging::AddMessageReceived([](const firebase::messaging::Message& message) {
        std::lock_guard lock(TheInbox().mutex);
        // Only the latest message is kept; a new one replaces one that has not been read.
        TheInbox().message = message;
    });
}

// Needs a live instance, because it dereferences it; DoCheckStatus checks this first. Checking is
// set before the request, since setting it afterwards could overwrite an answer that came quickly.
void FirebaseManager::StartDependencyCheck() {
    SetStatus(FirebaseStatus::Checking);
    Log::Info("[Firebase] CheckDependencies: Checking");
    // The answer is written to the status object this start began with, even if the service is gone by then.
    auto status = instance->status_;
    firebase::CheckAndFixDependenciesAsync([status](const firebase::Task<firebase::DependencyStatus>* task) {
        if (!task) {
            Log::Error("[Firebase] CheckDependencies: task NULL");
            return;
        }
        // The result is read only for a completed task; a canceled or faulted one is named by its
        // state instead.
        const bool completed = task->status == firebase::TaskStatus::Completed;
        const std::string name = completed ? std::string(firebase::ToString(task->result))
                                           : std::string(task->IsCanceled() ? "Canceled" : "Faulted");
        if (completed && task->result == firebase::DependencyStatus::Available) {
            // Only this outcome changes the status. With any other it remains Checking, and the
            // waiting routine goes on until its time runs out.
            status->store(FirebaseStatus::Available);
            Log::Info("[Firebase] CheckDependencies: " + name);
        } else {
            Log::Error("[Firebase] CheckDependencies: " + name);
        }
    });
}

void FirebaseManager::StartAnalytics() {
    try {
        AnalyticStatus = FirebaseStatus::Initialing;
        Log::Info("[Firebase] Analytics Initialing");
        firebase::analytics::SetAnalyticsCollectionEnabled(true);
        // Set directly after the call, with no callback involved, so DoCheckStatus has no wait for
        // this stage.
        AnalyticStatus = FirebaseStatus::Initialized;
        Log::Info("[Firebase] Analytics Initialized");
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase] Analytics Initialized ") + e.what() + kStackNote);
        AnalyticStatus = FirebaseStatus::UnkownError;
    }
}

// Keeps its own copy of the defaults and passes that to the SDK. RemoteStatus goes to Initialing
// before the request, so that the callback's result is always the later write.
void FirebaseManager::StartRemoteDefaults(const RemoteDefaults& defaults) {
    DefaultRemoteConfig = defaults;
    try {
        RemoteStatus = FirebaseStatus::Initialing;
        Log::Info("[Firebase] RemoteConfig Initialing");
        firebase::remote_config::SetDefaultsAsync(DefaultRemoteConfig, [](const firebase::VoidTask& task) {
            RemoteStatus = LogTaskCompletion(task, "[Firebase] RemoteConfig SetDefaultsAsync");
        });
    } catch (const std::exception& e) {
        // Faulted is no longer pending, so a request that throws does not cost the caller the full
        // timeout.
        RemoteStatus = FirebaseStatus::Faulted;
        Log::Error(std::string("[Firebase] RemoteConfig Initialized ") + e.what() + kStackNote);
    }
}

void FirebaseManager::StartMessaging() {
    try {
        MessageStatus = FirebaseStatus::Initialing;
        Log::Info("[Firebase] Messaging Initialing");
        // Listeners are added before permission is requested, so that a token arriving after the
        // player's answer already has a receiver.
        SubscribeMessaging();
        firebase::messaging::RequestPermissionAsync([](const firebase::VoidTask& task) {
            MessageStatus = LogTaskCompletion(task, "[Firebase] Messaging RequestPermissionAsync");
        });
        Log::Info("[Firebase] Messaging Initialized");
    } catch (const std::exception& e) {
        MessageStatus = FirebaseStatus::Faulted;
        Log::Error(std::string("[Firebase] Messaging Initialized ") + e.what() + kStackNote);
    }
}

// This and the two checks below are static functions without arguments, so that WaitWhile can take
// them as plain function pointers.
bool FirebaseManager::DependenciesPending() {
    return Status() == FirebaseStatus::Checking;
}
bool FirebaseManager::DefaultsPending() {
    return RemoteStatus == FirebaseStatus::Initialing;
}
bool FirebaseManager::PermissionPending() {
    return MessageStatus == FirebaseStatus::Initialing;
}

// Polls once per frame and tests first, so a stage that has already settled, or a timeOut of 0,
// costs no frame. It does not tell its caller whether it ended by an answer or by time; the caller
// has to read the status again.
engine::Routine FirebaseManager::WaitWhile(bool (*pending)(), float timeOut) {
    float elapsed = 0;
    while (pending() && elapsed < timeOut) {
        co_await engine::NextFrame{};
        elapsed += FrameDelta();
    }
}

// Runs the stages in order: dependencies, analytics, remote defaults, messaging. The parameters
// are taken by value because the routine outlives the call that created it, and a reference could
// dangle after the first wait. Each of the three waits gets the full timeOut, so a value of 5 can
// add up to about 15 seconds.
engine::Routine FirebaseManager::DoCheckStatus(std::optional<RemoteDefaults> remoteDefaultConfig,
                                               float timeOut) {
    if (!instance) {
        Log::Error("[Firebase] NULL");
        co_return;
    }
    if (Status() == FirebaseStatus::Available && AnalyticStatus == FirebaseStatus::Initialized &&
        RemoteStatus == FirebaseStatus::Initialized && MessageStatus == FirebaseStatus::Initialized) {
        co_return;
    }
    StartDependencyCheck();
    co_await WaitWhile(&DependenciesPending, timeOut);
    // Covers a failed check and a timeout alike.
    if (Status() != FirebaseStatus::Available) {
        co_return;  // the other services stay as they are
    }
    StartAnalytics();
    // With no defaults, no request would ever settle RemoteStatus, so the stage and its wait are
    // skipped together.
    if (remoteDefaultConfig && !remoteDefaultConfig->empty()) {
        StartRemoteDefaults(*remoteDefaultConfig);
        co_await WaitWhile(&DefaultsPending, timeOut);
    }
    StartMessaging();
    // Running out of time here only ends the wait; the callback can still set MessageStatus later.
    co_await WaitWhile(&PermissionPending, timeOut);
}

}  // namespace Base

// The analytics, remote-configuration and messaging service: a long-lived scene component whose whole
// interface is static. It starts the SDK in stages, sends normalised events and user properties, fetches
// remote values and reads them typed, and keeps the messaging token (never logged) and the last message.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticValue.h"
#include "analytics/FirebaseStatus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "firebase/Messaging.h"
#include "firebase/RemoteConfig.h"
#include "firebase/Task.h"

namespace Base {

class ItemData;

enum class IAPStatus { Show = 0, Click = 1, Success = 2, Failed = 3 };
std::string_view ToString(IAPStatus status);

class FirebaseManager : public engine::Behaviour {
public:
    using RemoteDefaults = firebase::remote_config::Defaults;
    using StatusCallback = std::function<void(FirebaseStatus)>;

    // The live instance's dependency status, Faulted without one.
    static FirebaseStatus Status();

    // Analytics calls require Initialized. Message status is written from an SDK worker thread.
    static std::atomic<FirebaseStatus> AnalyticStatus;
    static std::atomic<FirebaseStatus> RemoteStatus;
    static std::atomic<FirebaseStatus> MessageStatus;

    // The last messaging token and message (handed over on SDK threads, readable anywhere).
    static std::string FirebaseToken();
    static std::optional<firebase::messaging::Message> FirebaseMessage();
    // The defaults last handed to remote configuration.
    static RemoteDefaults DefaultRemoteConfig;

    // The staged start: dependencies, analytics, remote defaults (when any), messaging; each stage waits at
    // most timeOut seconds of scaled game time.
    static engine::Routine DoCheckStatus(std::optional<RemoteDefaults> remoteDefaultConfig, float timeOut);

    static void LogEvent(const std::string& eventName,
                         const std::optional<AnalyticParams>& parameters = std::nullopt);
    // `property` is the value's text form; none is refused.
    static void SetUser(const std::string& title, const std::optional<std::string>& property);
    static void SetUserId();
    static void LogItem(const std::string& eventName, const ItemData& item);
    static void LogIAP(const std::string& productId, IAPStatus status);

    // The SDK's standard events: no normalisation, no debug-mode filter.
    static void LogLevelComplete(const std::string& levelName, const std::string& characterId);
    static void LogLevelUp(std::int32_t level, const std::string& characterId);
    static void LogLevelStart(std::int32_t index, const std::string& name);
    static void LogLevelEnd(std::int32_t index, const std::string& name);
    static void LogEarnVirtualCurrency(std::int32_t value, const std::string& name);
    static void LogSpendVirtualCurrency(std::int32_t value, const std::string& name);
    static void LogTutorial(std::int32_t step, bool complete, std::int32_t totalStep);
    static void LogATTrackingStatus();

    static bool IsConnected();
    static void LogStatus();

    // Remote configuration: fetch, activate and report exactly one status to the callback.
    static engine::Routine DoFetchRemoteData(StatusCallback callback, std::int32_t cacheExpirationHours,
                                             float timeOut);
    static void FetchAsync(StatusCallback callback, std::int32_t cacheExpirationHours);
    static std::string RemoteGetValueString(const std::string& key, const std::string& defaultValue);
    static std::int32_t RemoteGetValueInt(const std::string& key, std::int32_t defaultValue);
    static bool RemoteGetValueBoolean(const std::string& key, bool defaultValue);
    static float RemoteGetValueFloat(const std::string& key, float defaultValue);
    static std::optional<std::vector<std::uint8_t>> RemoteGetValueArray(const std::string& key);

    static bool HasInstance() { return static_cast<bool>(instance); }

    // Back to the values of a fresh application run (tests only; a real run never resets them).
    static void ResetStatics();

    void OnCreate() override;

protected:
    template <class T>
    static FirebaseStatus LogTaskCompletion(const firebase::Task<T>& task, const std::string& operation) {
        return LogTaskCompletion(task.status, task.error, operation);
    }
    static FirebaseStatus LogTaskCompletion(firebase::TaskStatus status,
                                            const std::optional<firebase::TaskError>& error,
                                            const std::string& operation);

private:
    static engine::Ref<FirebaseManager> instance;
    static void SetStatus(FirebaseStatus s);
    static bool Ready();
    static void SubscribeMessaging();
    static void StartDependencyCheck();
    static void StartAnalytics();
    static void StartRemoteDefaults(const RemoteDefaults& defaults);
    static void StartMessaging();
    static bool DependenciesPending();
    static bool DefaultsPending();
    static bool PermissionPending();
    // One frame per wait; elapsed grows by the frame's scaled delta.
    static engine::Routine WaitWhile(bool (*pending)(), float timeOut);
    static bool DebugModeIsOn();
    static void StartFetch(StatusCallback callback, std::int32_t cacheExpirationHours);
    static void HandleFetchResult(const StatusCallback& callback);
    static void Activated(const firebase::Task<bool>& task, const firebase::remote_config::ConfigInfo& info,
                          const StatusCallback& callback);

    // Shared with the dependency check's worker thread, which may answer after this object is gone.
    std::shared_ptr<std::atomic<FirebaseStatus>> status_ =
        std::make_shared<std::atomic<FirebaseStatus>>(FirebaseStatus::UnAvailable);
};

}  // namespace Base

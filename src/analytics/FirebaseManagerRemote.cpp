// Remote configuration of FirebaseManager: the fetch with its time-out, activation and the typed getters.
#include <ctime>
#include <limits>

#include "analytics/FirebaseManager.h"
#include "analytics/NumberText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "firebase/RemoteConfig.h"

namespace Base {

using engine::Log;
namespace rc = firebase::remote_config;

namespace {

constexpr const char* kRemote = "-------> Firebase Remote: ";
// Remote values come from outside: the log shows their start only.
constexpr std::size_t kLoggedValueChars = 120;

std::string Logged(std::string_view remote) {
    return Log::Preview(remote, kLoggedValueChars);
}

// A moment as the en-US culture shows it: "12/27/2026 5:03:24 PM" (UTC).
std::string EnUsTime(std::int64_t ms) {
    // Whole seconds are enough for the text, so the milliseconds are cut off.
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    // gmtime_r fills the local struct, whereas gmtime would share one static buffer between
    // threads.
    gmtime_r(&t, &tm);
    // Hours 0 and 12 both show as 12: 0 gives 12 AM, 12 gives 12 PM and 17 gives 5 PM.
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  hour12, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

void SendStatusEvent(FirebaseStatus status) {
    // Event names are cut to 32 characters and this prefix takes 18, which leaves 14 for the
    // status name.
    FirebaseManager::LogEvent("DoFetchRemoteData_" + std::string(ToString(status)));
}

bool FetchPending() {
    // Fetching doubles as the mark of an open run: whoever writes another status first has closed
    // it.
    return FirebaseManager::RemoteStatus == FirebaseStatus::Fetching;
}

// A double beyond float range becomes an infinity of its sign, as the platform's cast gives; a plain cast
// would be undefined there.
float NarrowToFloat(double d) {
    // 1e39 becomes infinity. The lower bound is -max(), since min() is the smallest positive
    // float. A NaN fails both comparisons and stays a NaN through the cast.
    if (d > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

}  // namespace

engine::Routine FirebaseManager::DoFetchRemoteData(StatusCallback callback, std::int32_t cacheExpirationHours,
                                                   float timeOut) {
    Log::Info("[Firebase] DoFetchRemoteData");
    // A run may start only from Completed, and it replaces that status with its own result. A
    // further call is therefore answered with Faulted unless RemoteStatus has been set to
    // Completed again. RemoteStatus itself is left alone here.
    if (!instance || RemoteStatus != FirebaseStatus::Completed) {
        Log::Error("[Firebase] NULL");
        callback(FirebaseStatus::Faulted);
        co_return;
    }
    LogEvent("DoFetchRemoteData_Checking");
    if (!IsConnected()) {
        Log::Error("[Firebase] DoFetchRemoteData NoInternet");
        RemoteStatus = FirebaseStatus::NoInternet;
        callback(FirebaseStatus::NoInternet);
        SendStatusEvent(RemoteStatus);
        co_return;
    }
    // Must be set before StartFetch: its answer is accepted only while the status is Fetching, so
    // an early one would be dropped.
    RemoteStatus = FirebaseStatus::Fetching;
    LogEvent("DoFetchRemoteData_Fetching");
    StartFetch(callback, cacheExpirationHours);
    float elapsed = 0;
    // Ends on an answer or when the added frame deltas reach timeOut. With a timeOut of 0 the loop
    // is skipped, and a fetch not yet answered is a time-out at once.
    while (elapsed < timeOut && FetchPending()) {
        co_await engine::NextFrame{};
        elapsed += engine::World::current().time().delta;
    }
    // The answer has already called the callback in StartFetch, so a call here would be the second
    // one.
    if (!FetchPending()) {
        co_return;
    }
    Log::Error("[Firebase] DoFetchRemoteData TimeOut " + FixedText(elapsed, 1));
    // Closing the run before the callback makes an answer that arrives from now on count as late.
    RemoteStatus = FirebaseStatus::TimeOut;
    callback(FirebaseStatus::TimeOut);
    SendStatusEvent(FirebaseStatus::TimeOut);
}

void FirebaseManager::StartFetch(StatusCallback callback, std::int32_t cacheExpirationHours) {
    // Only the first status of a run reaches the caller; a late answer only repeats the current status event.
    FetchAsync(
        [callback](FirebaseStatus result) {
            // The gate for one status per run. If Success arrives after the time-out, RemoteStatus
            // stays TimeOut, the callback is not called, and the TimeOut event is sent again.
            if (RemoteStatus == FirebaseStatus::Fetching) {
                RemoteStatus = result;
                callback(result);
            }
            SendStatusEvent(RemoteStatus);
        },
        cacheExpirationHours);
}

void FirebaseManager::FetchAsync(StatusCallback callback, std::int32_t cacheExpirationHours) {
    // In debug mode the cache counts as expired at once, so the fetch asks the server and new
    // values show without waiting for the hours to pass.
    const int hours = DebugModeIsOn() ? 0 : cacheExpirationHours;
    // The task itself is not looked at; HandleFetchResult reads the outcome from the SDK's info
    // instead.
    rc::FetchAsync(std::chrono::hours(hours),
                   [callback](const firebase::VoidTask&) { HandleFetchResult(callback); });
}

void FirebaseManager::HandleFetchResult(const StatusCallback& callback) {
    Log::Info("[Firebase] DoFetchRemoteData Fetch completed successfully!");
    FirebaseStatus reported = FirebaseStatus::UnAvailable;
    try {
        const auto info = rc::Info();
        switch (info.lastFetchStatus) {
            case rc::LastFetchStatus::Success:
                // Fetched values are activated only while a run is waiting for them, so a late
                // fetch does not change the values the game already reads.
                if (RemoteStatus == FirebaseStatus::Fetching) {
                    rc::ActivateAsync([callback, info](const firebase::Task<bool>& task) {
                        Activated(task, info, callback);
                    });
                } else {
                    callback(FirebaseStatus::Success);  // too late: changes nothing, repeats the status event
                }
                // Returns instead of breaking: this case reports through its own callback, and a
                // break would reach the call at the end and report UnAvailable as well.
                return;
            case rc::LastFetchStatus::Failure:
                switch (info.lastFetchFailureReason) {
                    case rc::FetchFailureReason::Throttled:
                        Log::Error(
                            "[Firebase] DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until " +
                            EnUsTime(info.throttledEndTimeMs));
                        // Throttling is passed on as TimeOut, the same status as a wait that ran
                        // out; only the log, with the end of the block, tells them apart.
                        reported = FirebaseStatus::TimeOut;
                        break;
                    case rc::FetchFailureReason::Error:
                        Log::Error(
                            "[Firebase] DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason");
                        reported = FirebaseStatus::UnkownError;
                        break;
                    default:
                        Log::Error("[Firebase] DoFetchRemoteData LastFetchStatus.Failure: " +
                                   std::string(rc::ToString(info.lastFetchFailureReason)));
                        reported = FirebaseStatus::UnAvailable;
                        break;
                }
                break;
            case rc::LastFetchStatus::Pending:
                Log::Error("[Firebase] DoFetchRemoteData Latest Fetch call still pending.");
                reported = FirebaseStatus::Pending;
                break;
            default:
                Log::Error("[Firebase] DoFetchRemoteData Unkown " +
                           std::string(rc::ToString(info.lastFetchStatus)));
                reported = FirebaseStatus::UnAvailable;
                break;
        }
    } catch (const firebase::FirebaseException& e) {
        Log::Error(std::string("[Firebase] DoFetchRemoteData FirebaseException: ") + e.what());
        reported = FirebaseStatus::UnkownError;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase] DoFetchRemoteData Exception: ") + e.what());
        reported = FirebaseStatus::UnkownError;
    }
    // Failed, pending and unknown outcomes and caught exceptions meet here, each with the status
    // chosen above.
    callback(reported);
}

void FirebaseManager::Activated(const firebase::Task<bool>& task,
                                const firebase::remote_config::ConfigInfo& info,
                                const StatusCallback& callback) {
    try {
        if (task.IsFaulted() || task.IsCanceled()) {
            // Values that never became active are no success.
            LogTaskCompletion(task, "[Firebase] DoFetchRemoteData ActivateAsync");
            callback(FirebaseStatus::UnkownError);
            return;
        }
        Log::Info("[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time " +
                  EnUsTime(info.fetchTimeMs) + ").");
        std::string all = "[Firebase] DoFetchRemoteData";
        // Lists the active values under their keys, with both cut to the preview length. An
        // exception while reading them turns the run into UnkownError, although the activation
        // itself went through.
        for (const auto& key : rc::Keys()) {
            all += "\n" + Logged(key) + ": " + Logged(rc::GetValue(key).StringValue());
        }
        Log::Info(all);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Firebase] DoFetchRemoteData Exception: ") + e.what());
        callback(FirebaseStatus::UnkownError);
        return;
    }
    // Outside the try block, so an exception thrown by the callback is not caught above and
    // answered with a second status.
    callback(FirebaseStatus::Success);
}

namespace {

// Whether the SDK knows the key (defaults and fetched keys together); warns when it does not.
bool KnownKey(const std::string& key) {
    // An exact, case-sensitive comparison. Remote Config gives an empty value for an unknown key
    // rather than an error, so without this search the caller's default would never be used.
    for (const auto& k : rc::Keys()) {
        if (k == key) {
            return true;
        }
    }
    Log::Warning(kRemote + key + " NOT FOUND");
    return false;
}

// One typed reading: the fallback for a missing key or on an exception (logged with its error prefix).
template <class T, class Read>
T Typed(const std::string& key, T fallback, const std::string& errorPrefix, Read read) {
    // The key search, the lookup and the conversion in `read` are all covered, so a value that
    // cannot be converted ends in the fallback and does not reach the caller as an exception.
    try {
        if (!KnownKey(key)) {
            return fallback;
        }
        return read(rc::GetValue(key));
    } catch (const std::exception& e) {
        Log::Error(errorPrefix + key + " Exception: " + e.what());
        Log::Exception(e);
        return fallback;
    }
}

}  // namespace

std::string FirebaseManager::RemoteGetValueString(const std::string& key, const std::string& defaultValue) {
    // The default stands in for an unknown key or an exception only; a known key with an empty
    // text returns the empty text.
    return Typed(key, defaultValue, "", [&key](const rc::ConfigValue& v) {
        auto text = v.StringValue();
        Log::Info(kRemote + key + " | " + Logged(text));
        return text;
    });
}

std::int32_t FirebaseManager::RemoteGetValueInt(const std::string& key, std::int32_t defaultValue) {
    return Typed(key, defaultValue, "", [&key](const rc::ConfigValue& v) {
        // Read and logged in 64 bits before the cut, so the log shows the full number: 4294967301
        // is logged as such and returned as 5.
        const std::int64_t wide = v.LongValue();
        Log::Info(kRemote + key + " | " + std::to_string(wide));
        // Keeps the low 32 bits, as a narrowing cast does.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
    });
}

bool FirebaseManager::RemoteGetValueBoolean(const std::string& key, bool defaultValue) {
    // Passes kRemote as the error prefix, so a failed reading is logged under the same heading as
    // a good one.
    return Typed(key, defaultValue, kRemote, [&key](const rc::ConfigValue& v) {
        const bool value = v.BooleanValue();
        Log::Info(kRemote + key + " | " + (value ? "True" : "False"));
        return value;
    });
}

float FirebaseManager::RemoteGetValueFloat(const std::string& key, float defaultValue) {
    return Typed(key, defaultValue, kRemote, [&key](const rc::ConfigValue& v) {
        const auto text = v.StringValue();
        // The text is parsed first, by en-US rules and independent of the device's language. Only
        // a text that does not parse falls through to the SDK's own double, which is then
        // narrowed.
        if (const auto parsed = ParseFloatEnUs(text)) {
            Log::Info(kRemote + key + "   " + Logged(text) + "  |  " + ShortestText(*parsed) +
                      " DoubleValue: " + ShortestText(v.DoubleValue()));
            return *parsed;
        }
        return NarrowToFloat(v.DoubleValue());
    });
}

std::optional<std::vector<std::uint8_t>> FirebaseManager::RemoteGetValueArray(const std::string& key) {
    using Bytes = std::optional<std::vector<std::uint8_t>>;
    // An unknown key or an exception gives no value, while a known key without bytes gives an
    // empty vector; callers can tell the two apart.
    return Typed(key, Bytes{}, "", [&key](const rc::ConfigValue& v) {
        auto bytes = v.ByteArrayValue();
        // Logged before the move below, which takes the contents out of `bytes`.
        Log::Info(kRemote + key + " | " + Logged(std::string(bytes.begin(), bytes.end())));
        return Bytes(std::move(bytes));
    });
}

}  // namespace Base

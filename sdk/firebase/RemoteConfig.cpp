/*
 * Simulates remote configuration with three layers of text values: defaults, fetched and active. A
 * fetch fills the fetched layer from remote_config.json, an activation moves it into the active
 * one, and reads try active before defaults. The operations journal themselves, then follow the
 * scripted settings, and the asynchronous ones answer through sim::detail::Deliver. One mutex
 * guards the shared state and is released before a continuation runs, so a continuation may call
 * back into this API.
 */
#include "firebase/RemoteConfig.h"

#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/AtomicFile.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "firebase/Host.h"
#include "firebase/Journal.h"
#include "firebase/SimDetail.h"

namespace firebase::remote_config {
namespace {

using nlohmann::ordered_json;
using Values = std::map<std::string, std::string>;

struct State {
    std::mutex mutex;
    Values defaults;
    Values active;
    // An empty map is not the same as none: activating it counts as an activation and empties the
    // active values.
    std::optional<Values> fetched;  // fetched but not yet activated
    // 0 means that no fetch has stored values yet, so Fetch has no cache to answer from.
    std::int64_t lastSuccessMs = 0;
    ConfigInfo info;
};

State& S() {
    static State s;
    return s;
}

std::int64_t NowMs() {
    return sim::NowUnixMs();
}

// Without a precision, to_chars writes the shortest text that reads back to the same value of type
// T. Keeping float as float matters: 0.1f gives "0.1", but widened to double it would give
// "0.10000000149011612". 64 characters are ample for either type, so ec needs no check.
template <class T>
std::string Shortest(T value) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ptr);
}

// std::visit picks the overload of the type held, so true becomes "true" and not "1", and the
// double 2.50 becomes "2.5".
std::string TextOf(const DefaultValue& v) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Shortest(f); }
        std::string operator()(double d) const { return Shortest(d); }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, v);
}

// What a fetch found: values, or a failure with its reason.
struct FetchOutcome {
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::Invalid;
    std::optional<Values> values;  // none: keep what was fetched before (a cached answer)
    std::string error;
};

FetchOutcome ReadRemoteFile() {
    FetchOutcome out;
    const auto folder = sim::DataFolder();
    const auto path = folder / "remote_config.json";
    std::error_code ec;
    if (folder.empty() || !std::filesystem::exists(path, ec)) {
        // No folder or no file is a successful fetch of zero values; once activated, it leaves
        // reads with the defaults alone.
        out.values = Values{};
        return out;
    }
    nlohmann::json doc;
    try {
        doc = engine::ReadBoundedJson(path);
        // An array or a bare number is valid JSON but has no keys to offer, so it joins the read
        // errors in the handler below.
        if (!doc.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
    } catch (const std::exception& e) {
        out.status = LastFetchStatus::Failure;
        out.reason = FetchFailureReason::Error;
        // The task carries this short text; the path and the cause go to the log.
        out.error = "remote_config.json is refused";
        // Set aside like any damaged file, so the next fetch does not trip over it again unseen.
        sim::Log(sim::LogLevel::Error, "[remote_config] " + path.string() + " is refused (" +
                                           engine::Log::Preview(e.what(), 160) + "); " +
                                           engine::MoveAsideDamaged(path));
        return out;
    }
    Values values;
    for (const auto& [key, value] : doc.items()) {
        // Strings are stored without their quotes, other values as compact JSON, and nulls are
        // left out so that the default shows through. {"a":"x","b":5,"c":[1,2],"d":null} gives a =
        // x, b = 5, c = [1,2] and no d.
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (!value.is_null()) {
            values[key] = value.dump();
        }
    }
    out.values = std::move(values);
    return out;
}

// Runs when the answer is delivered, not when FetchAsync is called, so the cache age is measured
// at delivery. Only FromFile can go on to read the file.
FetchOutcome Fetch(sim::FetchResult scripted, std::chrono::hours cacheExpiration) {
    FetchOutcome out;
    switch (scripted) {
        case sim::FetchResult::FromFile: {
            std::lock_guard lock(S().mutex);
            const auto age = NowMs() - S().lastSuccessMs;
            // With 12 hours the limit is 43,200,000 ms, so values fetched an hour ago (3,600,000
            // ms) are kept. With 0 hours even an age of 0 is not below the limit, and the file is
            // read again.
            if (S().lastSuccessMs != 0 && age < std::chrono::milliseconds(cacheExpiration).count()) {
                return out;  // the cached values are fresh enough
            }
            // Leaving this scope frees the mutex, so other calls do not wait while the file is
            // read.
            break;
        }
        case sim::FetchResult::Throttled:
            out.status = LastFetchStatus::Failure;
            out.reason = FetchFailureReason::Throttled;
            out.error = "fetch throttled";
            return out;
        case sim::FetchResult::Error:
            out.status = LastFetchStatus::Failure;
            out.reason = FetchFailureReason::Error;
            out.error = "fetch failed";
            return out;
        case sim::FetchResult::Invalid:
            out.status = LastFetchStatus::Failure;
            out.reason = FetchFailureReason::Invalid;
            out.error = "fetch invalid";
            return out;
        case sim::FetchResult::Pending:
            // FetchAsync records this status but keeps the earlier values and times; the task's
            // own status still comes from the script.
            out.status = LastFetchStatus::Pending;
            return out;
    }
    return ReadRemoteFile();
}

}  // namespace

std::string_view ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "Unknown";
}

std::string_view ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Unknown";
}

void SetDefaultsAsync(const Defaults& defaults, Continuation<std::monostate> continuation) {
    const auto settings = sim::Current();
    ordered_json args = ordered_json::object();
    for (const auto& [key, value] : defaults) {
        args[key] = TextOf(value);
    }
    // Recorded before the scripted throw, so a call that throws is in the journal too.
    sim::Journal::Record("remote_config.SetDefaultsAsync", args.dump());
    if (settings.setDefaultsThrows) {
        throw FirebaseException(1, *settings.setDefaultsThrows);
    }
    auto task = sim::detail::MakeTask(settings.setDefaults, std::monostate{});
    // The defaults change during the call itself, even when the script holds the answer back or
    // never sends it. A task that is not completed leaves the old defaults alone.
    if (task.status == TaskStatus::Completed) {
        std::lock_guard lock(S().mutex);
        // Replaces the old set instead of merging: after {a, b}, setting {b} removes a. When a key
        // is repeated, its last value wins.
        S().defaults.clear();
        for (const auto& [key, value] : defaults) {
            S().defaults[key] = TextOf(value);
        }
    }
    sim::detail::Deliver(sim::Op::SetDefaults, settings.setDefaults.delivery, false,
                         [continuation, task] { continuation(task); });
}

void FetchAsync(std::chrono::hours cacheExpiration, Continuation<std::monostate> continuation) {
    const auto settings = sim::Current();
    sim::Journal::Record("remote_config.FetchAsync",
                         ordered_json({{"cacheExpirationHours", cacheExpiration.count()}}).dump());
    // Copied now, so a later Configure does not alter a fetch that is still held; the file itself
    // is read at delivery.
    const auto scripted = settings.fetchResult;
    const auto script = settings.fetch;
    sim::detail::Deliver(
        sim::Op::Fetch, script.delivery, false, [continuation, scripted, script, cacheExpiration] {
            const auto outcome = Fetch(scripted, cacheExpiration);
            auto task = sim::detail::MakeTask(script, std::monostate{});
            // A failed fetch turns only a completed task into a faulted one; a scripted cancelled,
            // faulted or unfinished task stands. Throttled with the default script gives a group
            // holding one error, "fetch throttled", with code 1.
            if (outcome.status == LastFetchStatus::Failure && task.status == TaskStatus::Completed) {
                task.status = TaskStatus::Faulted;
                task.error =
                    TaskError{"One or more errors occurred.", std::nullopt, {{outcome.error, 1, {}}}};
            }
            {
                // Written before the continuation, so that Info or ActivateAsync called from it
                // sees this fetch. The scope ends first because those calls lock the same mutex.
                std::lock_guard lock(S().mutex);
                const auto now = NowMs();
                S().info.lastFetchStatus = outcome.status;
                if (outcome.status == LastFetchStatus::Failure) {
                    // A later success does not clear the reason or the throttle end, so they
                    // describe the latest fetch only while the status is Failure.
                    S().info.lastFetchFailureReason = outcome.reason;
                    if (outcome.reason == FetchFailureReason::Throttled) {
                        // One hour from now, 3,600,000 ms. It is only reported through Info; Fetch
                        // does not consult it.
                        S().info.throttledEndTimeMs = now + 60 * 60 * 1000;
                    }
                } else if (outcome.status == LastFetchStatus::Success && outcome.values) {
                    // Decided by the outcome and not by task.status, so a fetch scripted as
                    // cancelled can still store values. A cached answer carries none and leaves
                    // the earlier values and times as they are.
                    S().fetched = outcome.values;
                    S().lastSuccessMs = now;
                    S().info.fetchTimeMs = now;
                }
            }
            continuation(task);
        });
}

ConfigInfo Info() {
    const auto settings = sim::Current();
    sim::Journal::Record("remote_config.Info");
    if (settings.infoThrows) {
        // Chooses the exception type, so callers can be tested against an SDK error with a code as
        // well as a plain runtime error.
        if (settings.infoThrowsSdkError) {
            throw FirebaseException(2, *settings.infoThrows);
        }
        throw std::runtime_error(*settings.infoThrows);
    }
    std::lock_guard lock(S().mutex);
    return S().info;
}

void ActivateAsync(Continuation<bool> continuation) {
    const auto settings = sim::Current();
    sim::Journal::Record("remote_config.ActivateAsync");
    // The move happens at delivery, so a held activation also takes values fetched after the call
    // was made.
    sim::detail::Deliver(sim::Op::Activate, settings.activate.delivery, false, [continuation, settings] {
        bool activated = false;
        auto task = sim::detail::MakeTask(settings.activate, false);
        if (task.status == TaskStatus::Completed) {
            std::lock_guard lock(S().mutex);
            if (S().fetched) {
                S().active = std::move(*S().fetched);
                // A moved-from optional still holds a value; without the reset, a second
                // activation would report true and overwrite the active values with what the move
                // left behind.
                S().fetched.reset();
                activated = true;
            }
        }
        // Completed with false means nothing new was fetched, and the active values stay as they
        // were.
        task.result = activated;
        continuation(task);
    });
}

std::vector<std::string> Keys() {
    sim::Journal::Record("remote_config.Keys");
    std::lock_guard lock(S().mutex);
    // The set sorts the keys and drops repeats: defaults {a, b} and active {b, c} give a, b, c.
    // Fetched values count only once activated.
    std::set<std::string> keys;
    for (const auto& [k, v] : S().defaults) {
        keys.insert(k);
    }
    for (const auto& [k, v] : S().active) {
        keys.insert(k);
    }
    return {keys.begin(), keys.end()};
}

ConfigValue GetValue(std::string_view key) {
    sim::Journal::Record("remote_config.GetValue", ordered_json({{"key", key}}).dump());
    const auto settings = sim::Current();
    // Comes before the lookup, so a scripted key throws whether or not it has a value.
    if (settings.throwOnRead.contains(std::string(key))) {
        throw std::runtime_error("[remote_config] simulated failure reading " + std::string(key));
    }
    std::lock_guard lock(S().mutex);
    // These maps are searched by std::string, so the view is copied into one.
    const std::string k(key);
    if (auto it = S().active.find(k); it != S().active.end()) {
        return {it->second, ValueSource::RemoteValue};
    }
    if (auto it = S().defaults.find(k); it != S().defaults.end()) {
        return {it->second, ValueSource::DefaultValue};
    }
    // An unknown key does not throw here; it yields empty text with the source StaticValue.
    return {};
}

}  // namespace firebase::remote_config

namespace firebase::sim::detail {

// Reset joins the workers and drops held answers before calling this, so a held fetch cannot write
// its values back afterwards. Zeroing lastSuccessMs makes the next FromFile fetch look at the file
// again.
void ResetRemoteConfig() {
    auto& s = firebase::remote_config::S();
    std::lock_guard lock(s.mutex);
    s.defaults.clear();
    s.active.clear();
    s.fetched.reset();
    s.lastSuccessMs = 0;
    s.info = {};
}

}  // namespace firebase::sim::detail

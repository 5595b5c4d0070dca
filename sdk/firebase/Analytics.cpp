/*
 * Takes events and user properties, journals each call, and while collection is on also stores it
 * and appends a JSON line to the analytics file. The journal thus shows what was called, and the
 * stored lists show what was accepted. The state sits behind one mutex, which is released before
 * the file is written. ResetAnalytics turns collection back on and empties both lists.
 */
#include "firebase/Analytics.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "firebase/Journal.h"
#include "firebase/Sim.h"
#include "firebase/SimDetail.h"

namespace firebase::analytics {
namespace {

using nlohmann::ordered_json;

struct State {
    std::mutex mutex;
    bool collection = true;
    std::vector<sim::SentEvent> events;
    std::vector<std::pair<std::string, std::string>> properties;
};

State& S() {
    static State s;
    return s;
}

// Keeps the JSON type of the held alternative: an int64 5 is written as 5, a string "5" with its
// quotes.
ordered_json ToJson(const Value& v) {
    return std::visit([](const auto& x) { return ordered_json(x); }, v);
}

// Takes the mutex itself, so a caller must not hold it: std::mutex is not recursive.
bool Collecting() {
    std::lock_guard lock(S().mutex);
    return S().collection;
}

}  // namespace

void SetAnalyticsCollectionEnabled(bool enabled) {
    firebase::sim::Journal::Record("analytics.SetAnalyticsCollectionEnabled", enabled ? "true" : "false");
    // The throw comes after the journal entry and before the change, so the call is on record and
    // collection keeps its old value.
    if (auto message = firebase::sim::Current().collectionThrows) {
        throw std::runtime_error(*message);
    }
    std::lock_guard lock(S().mutex);
    S().collection = enabled;
}

void LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    ordered_json params = ordered_json::object();
    for (const auto& p : parameters) {
        params[p.name] = ToJson(p.value);
    }
    ordered_json args = {{"name", name}, {"params", params}};
    firebase::sim::Journal::Record("analytics.LogEvent", args.dump());
    if (!Collecting()) {
        return;
    }
    {
        std::lock_guard lock(S().mutex);
        // The span only borrows the caller's parameters, so they are copied to outlive the call.
        S().events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    ordered_json line = {{"sdk", "firebase"}, {"kind", "event"}, {"name", name}, {"params", params}};
    firebase::sim::AppendAnalyticsLine(line.dump());
}

void SetUserProperty(std::string_view name, std::string_view value) {
    ordered_json args = {{"name", name}, {"value", value}};
    firebase::sim::Journal::Record("analytics.SetUserProperty", args.dump());
    if (!Collecting()) {
        return;
    }
    {
        std::lock_guard lock(S().mutex);
        // Setting a name twice leaves two entries, in call order.
        S().properties.emplace_back(name, value);
    }
    ordered_json line = {{"sdk", "firebase"}, {"kind", "user_property"}, {"name", name}, {"value", value}};
    firebase::sim::AppendAnalyticsLine(line.dump());
}

namespace sim {

std::vector<SentEvent> Events() {
    std::lock_guard lock(S().mutex);
    return S().events;
}

std::vector<std::pair<std::string, std::string>> UserProperties() {
    std::lock_guard lock(S().mutex);
    return S().properties;
}

bool CollectionEnabled() {
    return Collecting();
}

}  // namespace sim
}  // namespace firebase::analytics

namespace firebase::sim::detail {

void ResetAnalytics() {
    auto& s = firebase::analytics::S();
    std::lock_guard lock(s.mutex);
    s.collection = true;
    s.events.clear();
    s.properties.clear();
}

}  // namespace firebase::sim::detail

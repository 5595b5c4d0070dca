// The stand-in analytics SDK: collection switch, events with typed parameters, user properties.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace firebase::analytics {

using Value = std::variant<std::int64_t, double, std::string>;

struct Parameter {
    std::string name;
    Value value;
};

// Standard event and parameter names.
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventTutorialBegin = "tutorial_begin";
inline constexpr const char* kEventTutorialComplete = "tutorial_complete";
inline constexpr const char* kParameterCharacter = "character";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";

// Throws when the simulation says so.
void SetAnalyticsCollectionEnabled(bool enabled);

void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::span<const Parameter> parameters);
void SetUserProperty(std::string_view name, std::string_view value);

}  // namespace firebase::analytics

namespace firebase::analytics::sim {

struct SentEvent {
    std::string name;
    std::vector<Parameter> parameters;
};

// What reached the SDK while collection was on, in order.
std::vector<SentEvent> Events();
std::vector<std::pair<std::string, std::string>> UserProperties();
bool CollectionEnabled();

}  // namespace firebase::analytics::sim

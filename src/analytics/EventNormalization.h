// How analytics event names and parameters are normalised before they reach the SDK.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/AnalyticValue.h"
#include "firebase/Analytics.h"

namespace Base {

inline constexpr std::size_t kMaxEventNameLength = 32;

// First 32 characters, lower case, dotless i to "i", "." to "_".
std::string NormalizeEventName(std::string_view eventName);

// None for a missing key or value. Keys are lower-cased; see the value rules in the .cpp.
std::optional<firebase::analytics::Parameter> NormalizeParameter(const std::string& key,
                                                                 const AnalyticValue& value);

std::vector<firebase::analytics::Parameter> NormalizeParameters(const AnalyticParams& parameters);

}  // namespace Base

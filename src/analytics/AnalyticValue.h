// Values of analytics event parameters, in the order the caller gives them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Base {

struct AnalyticEnum {
    std::string name;  // an enumeration value: sent as its name, unchanged
};

using AnalyticValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, AnalyticEnum>;
using AnalyticParams = std::vector<std::pair<std::string, AnalyticValue>>;

}  // namespace Base

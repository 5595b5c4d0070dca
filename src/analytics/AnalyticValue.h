// The values an analytics event parameter may carry, and a parameter list that keeps its insertion order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Base {

// An enumeration value: sent as its name, unchanged.
struct AnalyticEnum {
    std::string name;
};

// std::monostate is a missing value (the parameter is left out).
using AnalyticValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, AnalyticEnum>;
using AnalyticParams = std::vector<std::pair<std::string, AnalyticValue>>;

}  // namespace Base

#pragma once
// Reads what the code under test logged.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace testprobe {

inline bool Logged(const std::string& line) {
    const auto& lines = engine::Log::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace testprobe

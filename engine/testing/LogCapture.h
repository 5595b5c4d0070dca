#pragma once
// Captures log lines while it lives (tests read them); thread-safe like the log itself.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    std::vector<std::string> lines() const;
    // Entries whose text contains `part` (of any level, or of one level).
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    int Count(std::string_view part) const;
    int Count(std::string_view part, LogLevel level) const;
    int CountLevel(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    std::uint64_t sink_;
};

}  // namespace engine::testing

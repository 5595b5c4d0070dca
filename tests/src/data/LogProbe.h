/*
 * Registers a log sink for the object's lifetime and keeps each entry as one prefixed line, so a
 * test can ask whether, or how often, an exact line was logged.
 */
#pragma once
// Captures what the code under test logs, as "I:", "W:" or "E:" plus the text.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testprobe {

class LogLines {
public:
    LogLines() {
        id_ = engine::Log::AddSink([this](const engine::LogEntry& e) {
            static const char* prefix[] = {"I:", "W:", "E:", "X:"};
            std::lock_guard lock(mutex_);
            lines_.push_back(prefix[static_cast<int>(e.level)] + e.text);
        });
    }
    ~LogLines() { engine::Log::RemoveSink(id_); }
    // The sink holds this object's address and the destructor removes it by id, so a copy would
    // remove the same sink a second time.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Has(const std::string& line) const {
        std::lock_guard lock(mutex_);
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    int Count(const std::string& line) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
    }

private:
    // Guards lines_ in the sink and in both queries; mutable so that the const queries can lock
    // it.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::uint64_t id_ = 0;
};

}  // namespace testprobe

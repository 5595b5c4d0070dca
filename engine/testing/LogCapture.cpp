/*
 * Registers a log sink that appends each entry to a list, and answers queries from that list. The
 * mutex guards every access to it, since entries may arrive from another thread while a test
 * reads.
 */
#include "engine/testing/LogCapture.h"

namespace engine::testing {

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at one address until the sink is removed.
    sink_ = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

// Returns a copy made under the lock, so callers can loop over it while logging goes on.
std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.text);
    return out;
}

// Counts entries, not occurrences: a text holding `part` twice adds one. An empty `part` matches
// every entry.
int LogCapture::Count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.text.find(part) != std::string::npos)
            ++n;
    return n;
}

int LogCapture::Count(std::string_view part, LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level && e.text.find(part) != std::string::npos)
            ++n;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level)
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine::testing

// The record of every call made into the stand-in SDKs, in call order, for tests to read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace firebase::sim {

struct JournalEntry {
    std::string api;   // "analytics.LogEvent", "appsflyer.SendEvent", ...
    std::string args;  // the call's arguments as compact JSON text
    std::thread::id thread;
};

class Journal {
public:
    static void Record(std::string_view api, std::string args = {});
    static std::vector<JournalEntry> Entries();
    static std::vector<JournalEntry> Find(std::string_view api);
    static std::size_t Count(std::string_view api);
    static void Clear();
};

// Appends one JSON line to analytics.jsonl in the data folder (nothing without a data folder).
void AppendAnalyticsLine(const std::string& jsonLine);

}  // namespace firebase::sim

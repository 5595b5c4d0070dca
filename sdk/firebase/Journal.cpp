/*
 * Keeps the calls in one in-memory list and appends analytics lines to a file, each behind its own
 * mutex. Readers get copies, which stay valid while other threads record or clear.
 */
#include "firebase/Journal.h"

#include <fstream>
#include <mutex>

#include "firebase/Host.h"

namespace firebase::sim {
namespace {

std::mutex& JournalMutex() {
    static std::mutex m;
    return m;
}

std::vector<JournalEntry>& Store() {
    static std::vector<JournalEntry> entries;
    return entries;
}

}  // namespace

void Journal::Record(std::string_view api, std::string args) {
    std::lock_guard lock(JournalMutex());
    // The thread id is taken here, so it names the thread that made the call; entries stand in the
    // order the lock was won.
    Store().push_back({std::string(api), std::move(args), std::this_thread::get_id()});
}

std::vector<JournalEntry> Journal::Entries() {
    std::lock_guard lock(JournalMutex());
    return Store();
}

std::vector<JournalEntry> Journal::Find(std::string_view api) {
    std::lock_guard lock(JournalMutex());
    std::vector<JournalEntry> found;
    for (const auto& e : Store()) {
        if (e.api == api) {
            found.push_back(e);
        }
    }
    return found;
}

std::size_t Journal::Count(std::string_view api) {
    // Find takes the lock; locking here as well would lock the same std::mutex twice.
    return Find(api).size();
}

void Journal::Clear() {
    std::lock_guard lock(JournalMutex());
    Store().clear();
}

void AppendAnalyticsLine(const std::string& jsonLine) {
    const auto folder = DataFolder();
    if (folder.empty()) {
        return;
    }
    static std::mutex fileMutex;
    static std::filesystem::path warnedFolder;  // one warning a folder, not one an event
    std::lock_guard lock(fileMutex);
    std::error_code ec;
    // With an error code this does not throw on failure; the file then fails to open and the
    // stream test below reports it.
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / "analytics.jsonl", std::ios::app);
    out << jsonLine << '\n';
    if (!out && folder != warnedFolder) {
        // Only the latest failing folder is remembered: failures in A, A, B, A warn three times,
        // for A, B and A again.
        warnedFolder = folder;
        Log(LogLevel::Warning, "[sdk] cannot append to analytics.jsonl in " + folder.string());
    }
}

}  // namespace firebase::sim

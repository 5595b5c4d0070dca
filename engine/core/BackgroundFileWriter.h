#pragma once
// Writes one file atomically from a worker thread, newest contents first: a write handed over replaces one
// still waiting, and a write made now is never overwritten by an older one that finishes later. A failed
// write leaves the previous file as it was and goes to the shared report.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class WriteFailureReport;

class BackgroundFileWriter {
public:
    BackgroundFileWriter(std::filesystem::path file, std::shared_ptr<WriteFailureReport> failures);
    // Finishes a waiting write, then joins the worker.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Returns at once; the worker writes the bytes (a failure is reported).
    void WriteLater(std::string bytes);
    // Writes on the calling thread; false (and reported) when the file cannot be written.
    bool WriteNow(std::string_view bytes);
    // The last write that ran failed: what is on disk is older than what was handed over.
    bool behind() const { return behind_.load(); }
    // Blocks until no handed-over write is waiting or under way.
    void Wait();

private:
    void Run();
    bool WriteInOrder(std::uint64_t generation, std::string_view bytes);

    std::filesystem::path file_;
    std::shared_ptr<WriteFailureReport> failures_;
    std::atomic<bool> behind_{false};
    std::mutex mutex_;  // guards everything below but the file
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;
    std::uint64_t pendingGeneration_ = 0;
    std::uint64_t nextGeneration_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;  // started with the first handed-over write

    std::mutex fileMutex_;  // one write at a time; guards writtenGeneration_
    std::uint64_t writtenGeneration_ = 0;
};

}  // namespace engine

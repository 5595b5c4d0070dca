/*
 * Orders the writes to one file by generation number, whether they come from the worker or the
 * caller's thread. Each request draws its number under mutex_, and the write itself runs under
 * fileMutex_, so handing over new contents does not wait for the disk.
 */
#include "engine/core/BackgroundFileWriter.h"

#include <exception>

#include "engine/core/AtomicFile.h"
#include "engine/core/WriteFailureReport.h"

namespace engine {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path file,
                                           std::shared_ptr<WriteFailureReport> failures)
    : file_(std::move(file)), failures_(std::move(failures)) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot check its condition, miss the change and then
        // sleep through the notification.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void BackgroundFileWriter::WriteLater(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        // Replaces contents still waiting: of three quick calls, perhaps only the last reaches
        // disk.
        pending_ = std::move(bytes);
        pendingGeneration_ = ++nextGeneration_;
        if (!worker_.joinable())
            worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

bool BackgroundFileWriter::WriteNow(std::string_view bytes) {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        generation = ++nextGeneration_;
    }
    return WriteInOrder(generation, bytes);
}

void BackgroundFileWriter::Wait() {
    std::unique_lock lock(mutex_);
    // Both checks are needed, because the worker empties pending_ before it starts writing.
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

bool BackgroundFileWriter::WriteInOrder(std::uint64_t generation, std::string_view bytes) {
    std::lock_guard lock(fileMutex_);
    // If the worker has taken generation 1 but WriteNow gets generation 2 to disk first, 1 is
    // dropped here.
    if (generation < writtenGeneration_)
        return true;  // newer contents are already on disk
    // On the worker an exception that escaped would end the program, so failures become a report
    // and a false result.
    try {
        WriteFileAtomically(file_, bytes);
    } catch (const std::exception& e) {
        behind_ = true;
        failures_->Report(e.what());
        return false;
    }
    writtenGeneration_ = generation;
    behind_ = false;
    return true;
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // Pending work is checked before stopping_, so a write waiting at destruction still runs.
        if (!pending_)
            return;  // stopping with nothing left to write
        std::string bytes = std::move(*pending_);
        const std::uint64_t generation = pendingGeneration_;
        pending_.reset();
        busy_ = true;
        lock.unlock();
        WriteInOrder(generation, bytes);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace engine

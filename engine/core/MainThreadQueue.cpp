/*
 * Collects callbacks from several threads in one mutex-guarded vector, which Drain swaps out and
 * runs unlocked in posting order.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace engine {

bool MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    if (closed_ || !fn)
        return false;
    queue_.push_back(std::move(fn));
    return true;
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The callbacks run after the lock is released, so one may call Post without deadlocking
        // on this non-recursive mutex.
        batch.swap(queue_);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (...) {
            Log::CurrentException("main-thread callback");
        }
    }
}

void MainThreadQueue::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    queue_.clear();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine

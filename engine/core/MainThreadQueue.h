#pragma once
// The one thread-safe way into the main thread: any thread posts, the World drains the queue once per
// frame (step 4, after routines and delayed calls). Hold it by shared_ptr from other threads; once the
// World is gone the queue is closed and posts are dropped (Post returns false).
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    bool Post(std::function<void()> fn);
    // Runs what was posted before the call; callbacks posted meanwhile wait for the next drain.
    // An exception from a callback is logged and the rest still run.
    void Drain();
    void Close();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    bool closed_ = false;
};

}  // namespace engine

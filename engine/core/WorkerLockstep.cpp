/*
 * Queues jobs from any thread and runs them one at a time, each on a fresh thread. RunHeld pops
 * from the front and RunOne waits up to kBound, parking a thread that overruns in late_ for the
 * destructor to join.
 */
#include "engine/core/WorkerLockstep.h"

#include <future>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Thread-local, so Running() is non-null only on a thread that RunOne started.
thread_local WorkerLockstep* tl_running = nullptr;
}  // namespace

WorkerLockstep& WorkerLockstep::Enable(World& world) {
    world.CheckMainThread("WorkerLockstep::Enable");
    return world.Service<WorkerLockstep>();
}

WorkerLockstep* WorkerLockstep::Running() {
    return tl_running;
}

WorkerLockstep::~WorkerLockstep() {
    std::vector<std::thread> late;
    {
        std::lock_guard lock(mutex_);
        late.swap(late_);
        held_.clear();  // never started: their answers never come, as when a program ends first
    }
    // Joined outside the lock, because a late job may still call Hold, which takes the mutex.
    for (auto& t : late) t.join();
}

void WorkerLockstep::Hold(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    held_.push_back(std::move(job));
}

std::size_t WorkerLockstep::held() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

int WorkerLockstep::RunHeld() {
    int ran = 0;
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(mutex_);
            if (held_.empty())
                return ran;
            job = std::move(held_.front());
            held_.pop_front();
        }
        // Run without the lock, so the job can call Hold; the loop then picks that new job up too.
        RunOne(std::move(job));
        ++ran;
    }
}

void WorkerLockstep::RunOne(std::function<void()> job) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([this, job = std::move(job), done = std::move(done)]() mutable {
        tl_running = this;
        try {
            job();
        } catch (...) {
            // An exception leaving a thread's function would end the program.
            Log::CurrentException("in a worker job");
        }
        done.set_value();
    });
    if (finished.wait_for(kBound) == std::future_status::ready) {
        worker.join();
        return;
    }
    Log::Warning("a worker job still runs after " + std::to_string(kBound.count()) +
                 " s; the run goes on without it");
    std::lock_guard lock(mutex_);
    late_.push_back(std::move(worker));
}

}  // namespace engine

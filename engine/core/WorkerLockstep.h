#pragma once
// Worker threads on the World's clock, for runs that must repeat exactly (the headless host): a job handed
// in is held until the frame boundary, where the host runs every held job in the order they came, each on
// its own thread and joined before the next, so what workers do lands at a fixed point of the frame count
// whatever the machine's speed. Without this service a World's workers start at once (real time).
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class World;

class WorkerLockstep {
public:
    // A job still running after this long is left to finish on its own (joined when the World goes) and the
    // run goes on: a safety net against a job that never ends, never reached by a sound one.
    static constexpr std::chrono::seconds kBound{30};

    // Puts the World's workers on its clock from now on (idempotent); main thread.
    static WorkerLockstep& Enable(World& world);
    // The lockstep whose job runs on the calling thread, or null: a job's own workers are held by it too.
    static WorkerLockstep* Running();

    WorkerLockstep() = default;
    ~WorkerLockstep();
    WorkerLockstep(const WorkerLockstep&) = delete;
    WorkerLockstep& operator=(const WorkerLockstep&) = delete;

    // Any thread.
    void Hold(std::function<void()> job);
    std::size_t held() const;
    // Between frames: runs the held jobs, and those they hand in, one after another. Returns how many ran.
    int RunHeld();

private:
    void RunOne(std::function<void()> job);

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> held_;
    std::vector<std::thread> late_;  // still running after kBound
};

}  // namespace engine

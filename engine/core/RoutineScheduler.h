#pragma once
// Owns the frames of every running routine of a World and resumes them from the frame loop (no chains of
// symmetric transfer: a child's first step and a parent's resumption are driven by the loop in Run).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

enum class RoutineWait { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, While, Handle, Child };

class World;

struct RoutineTask {
    World* world = nullptr;  // the scheduler's World: waits count its frames and time
    Ref<Behaviour> host;
    const Behaviour* hostKey = nullptr;  // identity for stopping by host, valid only while host lives
    std::string name;
    std::vector<Routine::Handle> stack;  // outermost first; the last one is the running step
    std::shared_ptr<RoutineStatus> status = std::make_shared<RoutineStatus>();

    RoutineWait wait = RoutineWait::None;
    int waitFrame = 0;
    double waitUntil = 0.0;
    std::function<bool()> pred;
    std::shared_ptr<RoutineStatus> awaited;
    bool running = false;

    bool ended() const { return status->finished || status->stopped; }
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& host, std::string name, Routine routine);
    void StopByName(const Behaviour& host, const std::string& name);
    void StopAll(const Behaviour& host);
    void Stop(RoutineTask& task);
    // Frame steps: time waits (step 4) and end-of-frame waits (step 8).
    void ResumeFrameWaiters();
    void ResumeEndOfFrameWaiters();
    // Frees the frames of ended routines, when no routine is running.
    void Sweep();
    void DestroyAll();
    size_t count() const { return tasks_.size(); }
    bool running() const { return depth_ > 0; }

    // Used by the awaitables of the running routine.
    World& world() { return world_; }
    bool inEndOfFramePass() const { return inEndPass_; }

private:
    void Run(RoutineTask& task);
    bool Due(RoutineTask& task);
    static bool SelfDead(const RoutineTask& task);
    static void Free(RoutineTask& task);

    World& world_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    int depth_ = 0;
    int walking_ = 0;
    bool inEndPass_ = false;
};

}  // namespace engine

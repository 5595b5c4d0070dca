/*
 * Steps coroutines frame by frame. Start wraps a routine in a task whose stack holds the coroutine
 * and the children it awaits, innermost last, and Run resumes the top until it waits for something
 * other than a child. Each await_suspend records in the task what is awaited; the two Resume
 * passes later pick the tasks whose wait is over and Run them. Stopping only sets a flag, and the
 * frames of stopped routines are destroyed in Sweep, once no routine is being stepped and no pass
 * is walking the list, or in DestroyAll.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Start sets the task of a root coroutine and ChildAwaiter that of a child, so it is null in a
// coroutine that something else resumed.
RoutineTask& TaskOf(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    if (!t)
        throw std::logic_error("a routine awaited outside the scheduler (start it with StartRoutine)");
    return *t;
}

void WaitFrames(Routine::Handle h, RoutineWait kind) {
    RoutineTask& t = TaskOf(h);
    t.wait = kind;
    // Due refuses the task until the frame counter has passed this value, so even a wait of zero
    // seconds cannot end at once.
    t.waitFrame = t.world->waitFrame();
}
}  // namespace

bool Routine::ChildAwaiter::await_suspend(Handle awaiting) {
    RoutineTask& t = TaskOf(awaiting);
    parent = awaiting;
    child.promise().task = &t;
    // Ownership of the child moves to the task's stack; emptying the member keeps the awaiter's
    // destructor from destroying the same frame again. Run sees the Child wait and steps the new
    // top immediately.
    t.stack.push_back(std::exchange(child, {}));
    t.wait = RoutineWait::Child;
    return true;
}

void Routine::ChildAwaiter::await_resume() {
    // parent is null when the child was empty and no suspension took place. Otherwise an exception
    // that Run left in childError is taken out and rethrown at the parent's co_await.
    if (parent) {
        if (auto e = std::exchange(parent.promise().childError, {}))
            std::rethrow_exception(e);
    }
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
    WaitFrames(h, RoutineWait::Handle);
    TaskOf(h).awaited = status;
    return true;
}

bool NextFrame::await_suspend(Routine::Handle h) {
    WaitFrames(h, RoutineWait::NextFrame);
    return true;
}

bool Seconds::await_suspend(Routine::Handle h) {
    WaitFrames(h, RoutineWait::Seconds);
    RoutineTask& t = TaskOf(h);
    t.waitUntil = t.world->time().timeExact + static_cast<double>(seconds);
    return true;
}

bool RealSeconds::await_suspend(Routine::Handle h) {
    WaitFrames(h, RoutineWait::RealSeconds);
    RoutineTask& t = TaskOf(h);
    t.waitUntil = t.world->time().unscaledTimeExact + static_cast<double>(seconds);
    return true;
}

bool EndOfFrame::await_suspend(Routine::Handle h) {
    RoutineTask& t = TaskOf(h);
    World& w = *t.world;
    // WaitFrames is not used because this wait may end in the same frame: awaited in the routine
    // step of frame 10 it gets waitFrame 10, but in that frame's end pass it gets 11.
    t.wait = RoutineWait::EndOfFrame;
    // Awaited during the end-of-frame pass (or between frames), it waits for the coming frame's end.
    t.waitFrame = w.routines().inEndOfFramePass() ? w.time().frame + 1 : w.time().frame;
    return true;
}

bool Until::await_suspend(Routine::Handle h) {
    WaitFrames(h, RoutineWait::Until);
    // The task keeps its own copy of the condition. One built from a bool holds a pointer to it,
    // so the flag must outlive the wait.
    TaskOf(h).pred = pred_;
    return true;
}

bool While::await_suspend(Routine::Handle h) {
    WaitFrames(h, RoutineWait::While);
    TaskOf(h).pred = pred_;
    return true;
}

void StopRoutine(const RoutineHandle& handle) {
    // Free clears status->task, so a handle kept after its routine was freed stops nothing.
    if (!handle.status() || !handle.status()->task)
        return;
    RoutineTask& task = *handle.status()->task;
    task.world->routines().Stop(task);
}

// --- Scheduler -----------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    DestroyAll();
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, std::string name, Routine routine) {
    if (!routine)
        return {};
    SceneObject& obj = host.sceneObject();
    if (!obj.activeInHierarchy() || host.pendingDestroy() || !host.alive()) {
        Log::Error("StartRoutine" + (name.empty() ? std::string() : " '" + name + "'") +
                   " refused: object '" + obj.name() + "' is not active");
        // The Routine parameter destroys the coroutine on return; its body has not begun, as it
        // starts suspended.
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->world = &world_;
    task->host = Ref<Behaviour>(&host);
    // Used only for comparison, never dereferenced, so StopAll can match a task even when its host
    // Ref reads null.
    task->hostKey = &host;
    task->name = std::move(name);
    task->stack.push_back(routine.release());
    task->stack.back().promise().task = task.get();
    task->status->task = task.get();
    tasks_.push_back(task);
    RoutineHandle handle(task->status);
    // The first step may start further routines or end this one. If this call itself comes from
    // inside a routine's step, depth_ is still above zero and the Sweep below leaves the cleaning
    // up to the outermost caller.
    Run(*task);
    Sweep();
    return handle;
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.ended())
        return;
    // Only a mark, because a routine may stop itself and its frame must not be destroyed while it
    // executes.
    task.status->stopped = true;
}

void RoutineScheduler::StopByName(const Behaviour& host, const std::string& name) {
    if (name.empty())
        return;  // unnamed routines stop by handle or with StopAll
    for (auto& t : tasks_)
        if (t->hostKey == &host && t->name == name && t->host)
            Stop(*t);
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    for (auto& t : tasks_)
        if (t->hostKey == &host)
            Stop(*t);
}

void RoutineScheduler::Run(RoutineTask& task) {
    // Resuming a coroutine that is not suspended is undefined, so a task already being stepped is
    // left alone.
    if (task.running)
        return;
    task.running = true;
    ++depth_;
    while (!task.ended()) {
        // Never step a routine whose implicit object has died.
        if (SelfDead(task) || !task.host) {
            Stop(task);
            break;
        }
        Routine::Handle top = task.stack.back();
        // Cleared so that a Child wait left by the previous step is not taken for a new one.
        task.wait = RoutineWait::None;
        top.resume();
        if (task.ended())
            break;  // stopped during the step: it ran on to its suspension
        if (top.done()) {
            // The error is copied out first because the promise dies with its frame. A finished
            // coroutine stays suspended at its end, so the frame has to be destroyed explicitly.
            std::exception_ptr error = top.promise().error;
            top.destroy();
            task.stack.pop_back();
            if (task.stack.empty()) {
                task.status->finished = true;
                if (error) {
                    try {
                        std::rethrow_exception(error);
                    } catch (...) {
                        Log::CurrentException("in routine '" + task.name + "' of '" +
                                              (task.host ? task.host->name() : std::string("?")) + "'");
                    }
                }
                break;
            }
            // If A awaits B and B throws, the error lands in A's childError and the loop resumes
            // A, where await_resume rethrows it. A may catch it; otherwise it becomes A's own
            // error and climbs one level more, or is logged at the root.
            task.stack.back().promise().childError = error;
            continue;  // the parent resumes right after its child's last step
        }
        if (task.wait == RoutineWait::Child)
            continue;  // run the new child's first step
        break;
    }
    --depth_;
    task.running = false;
}

bool RoutineScheduler::SelfDead(const RoutineTask& task) {
    // The entire stack counts, not just the top: when a parent's object has died, the child it
    // awaits ends too.
    for (auto h : task.stack)
        if (h.promise().hasSelf && !h.promise().self)
            return true;
    return false;
}

bool RoutineScheduler::Due(RoutineTask& t) {
    const Time& time = world_.time();
    if (t.wait != RoutineWait::EndOfFrame && time.frame <= t.waitFrame)
        return false;
    switch (t.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return time.timeExact >= t.waitUntil;
        case RoutineWait::RealSeconds:
            return time.unscaledTimeExact >= t.waitUntil;
        case RoutineWait::Until:
            return t.pred && t.pred();
        case RoutineWait::While:
            return t.pred && !t.pred();
        case RoutineWait::Handle:
            return !t.awaited || t.awaited->finished;
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaiters() {
    // Holds off Sweep, so tasks_ can grow but not shrink during the walk and the indices stay
    // valid.
    ++walking_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        // A step may start a routine and make the vector reallocate, so the loop uses an index and
        // its own shared_ptr, not a reference to the element.
        std::shared_ptr<RoutineTask> t = tasks_[i];
        if (t->ended() || t->running || t->wait == RoutineWait::EndOfFrame)
            continue;
        Behaviour* host = t->host.get();
        // A wait condition may read the routine's own object: never evaluate it once that died.
        if (!host || !host->sceneObject().activeInHierarchy() || SelfDead(*t)) {
            Stop(*t);
            continue;
        }
        // A host waiting for destruction leaves its routines paused, not stopped; the test above
        // stops them once its Ref reads null.
        if (host->pendingDestroy())
            continue;
        bool due = false;
        // Conditions are callers' code: one that throws ends its own routine and the walk goes on.
        try {
            due = Due(*t);
        } catch (...) {
            Log::CurrentException("in the wait condition of routine '" + t->name + "'");
            Stop(*t);
            continue;
        }
        if (due)
            Run(*t);
    }
    --walking_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrameWaiters() {
    ++walking_;
    // Makes an EndOfFrame awaited from now on record the next frame. Without it, a routine started
    // during this pass would be reached later in the same walk and stepped a second time.
    inEndPass_ = true;
    int frame = world_.time().frame;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        std::shared_ptr<RoutineTask> t = tasks_[i];
        if (t->ended() || t->running || t->wait != RoutineWait::EndOfFrame || t->waitFrame > frame)
            continue;
        Behaviour* host = t->host.get();
        if (!host || !host->sceneObject().activeInHierarchy()) {
            Stop(*t);
            continue;
        }
        if (host->pendingDestroy())
            continue;
        Run(*t);
    }
    inEndPass_ = false;
    --walking_;
    Sweep();
}

void RoutineScheduler::Free(RoutineTask& task) {
    // Goes from the innermost child outwards, as nested calls unwind, since a child may refer to
    // its parent's locals.
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
    task.status->task = nullptr;
    task.pred = nullptr;
}

void RoutineScheduler::Sweep() {
    // Erasing now would shift the indices of a running walk, and a frame still being executed
    // could be destroyed. The outermost Start or pass calls again when both counters are back at
    // zero.
    if (depth_ > 0 || walking_ > 0)
        return;
    bool any = false;
    for (auto& t : tasks_)
        if (t->ended() && !t->running)
            any = true;
    if (!any)
        return;
    std::vector<std::shared_ptr<RoutineTask>> ended;
    std::erase_if(tasks_, [&](std::shared_ptr<RoutineTask>& t) {
        if (t->ended() && !t->running) {
            // This copy keeps the task alive after it leaves tasks_, until its frames are freed
            // below.
            ended.push_back(t);
            return true;
        }
        return false;
    });
    // Destroying frames runs their locals' destructors; do it after the list is consistent.
    for (auto& t : ended) Free(*t);
}

void RoutineScheduler::DestroyAll() {
    for (auto& t : tasks_) {
        // Set before the frames go, so handles that outlive the scheduler report that their
        // routine is not running.
        t->status->stopped = true;
        Free(*t);
    }
    tasks_.clear();
}

}  // namespace engine

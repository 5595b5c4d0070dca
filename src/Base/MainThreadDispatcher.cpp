/*
 * Carries work from any thread into the main thread's frame step. An action is wrapped as a
 * routine, and a routine as a queue entry that starts it on the live dispatcher, so both kinds
 * pass through Append into one shared queue, which OnUpdate empties. OnCreate sets the live_ flag
 * after a successful claim and OnDestroy clears it; other threads read that flag instead of the
 * instance.
 */
#include "Base/MainThreadDispatcher.h"

#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "Base/ServiceInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace Base {

engine::Ref<MainThreadDispatcher> MainThreadDispatcher::instance;
std::atomic<bool> MainThreadDispatcher::live_{false};

namespace {

// Shared by all dispatchers; the lock is reentrant so an action run by the per-frame step may
// enqueue again, and its action runs in the same step.
struct ExecutionQueue {
    std::recursive_mutex lock;
    std::deque<std::function<void()>> actions;
};

ExecutionQueue& executionQueue() {
    static ExecutionQueue queue;
    return queue;
}

[[noreturn]] void Missing() {
    throw std::runtime_error(
        "MainThreadDispatcher object not found: add the base library's MainThreadDispatcher object template "
        "to the "
        "scene");
}

}  // namespace

bool MainThreadDispatcher::IsExist() {
    // Another thread can only ask, not create: until a dispatcher is live, Enqueue from there
    // throws.
    if (!engine::IsMainThread()) {
        return live_.load();
    }
    if (!instance) {
        try {
            auto made = engine::Resources::Load<engine::Template>(kResource);
            if (!made) {
                throw std::runtime_error(std::string("no object template at resource ") + kResource);
            }
            engine::SceneObject& object = engine::Instantiate(made);
            // OnCreate may already have claimed the instance during instantiation; the component
            // is looked up only if it has not.
            if (!instance) {
                instance = object.GetComponent<MainThreadDispatcher>();
            }
        } catch (const std::exception& e) {
            // A failed creation is logged and reported as false, which Enqueue turns into its own
            // exception.
            engine::Log::Exception(e);
        }
    }
    return static_cast<bool>(instance);
}

void MainThreadDispatcher::Append(std::function<void()> action) {
    ExecutionQueue& q = executionQueue();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    q.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    if (!IsExist()) {
        Missing();
    }
    // Routines move; the queue's actions are copyable.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    Append([held] {
        // Checked when the entry runs, not when it is queued: if the dispatcher has gone by then,
        // the routine is dropped. Moving the routine out means an entry can start it only once.
        if (instance) {
            instance->StartRoutine(std::move(*held));
        }
    });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    // This check comes before the one for an empty action, so even an empty action throws when no
    // dispatcher can be had.
    if (!IsExist()) {
        Missing();
    }
    if (!action) {
        return;
    }
    Enqueue(ActionWrapper(std::move(action)));
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    action();
    co_await engine::NextFrame{};
}

void MainThreadDispatcher::OnCreate() {
    // A duplicate leaves before it touches live_ or asks to be kept across scenes.
    if (!ClaimInstance(instance, *this)) {
        return;
    }
    live_ = true;
    if (dontDestroyOnLoad) {
        engine::DontDestroyOnLoad(*this);
    }
}

void MainThreadDispatcher::OnUpdate() {
    ExecutionQueue& q = executionQueue();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    while (!q.actions.empty()) {
        // Taken off the queue before it runs, so an action that throws is not repeated and the
        // entries behind it remain. The lock is held throughout, so other threads wait in Append
        // until the queue is empty.
        std::function<void()> action = std::move(q.actions.front());
        q.actions.pop_front();
        if (action) {
            action();
        }
    }
}

void MainThreadDispatcher::OnDestroy() {
    // Any dispatcher's end clears the instance; the next use makes a new one from the resource.
    instance = nullptr;
    live_ = false;
}

}  // namespace Base

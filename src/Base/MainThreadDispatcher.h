// Hands work from any thread to the main thread: callers enqueue an action or a routine, and
// the live dispatcher runs the whole queue once per frame under the queue's lock. Created on
// first use from its resource template.
#pragma once

#include <atomic>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Base {

class MainThreadDispatcher : public engine::Behaviour {
public:
    // The resource path of the dispatcher's object template: its class name.
    static constexpr const char* kResource = "MainThreadDispatcher";

    bool dontDestroyOnLoad = true;

    // Creates the dispatcher from its resource when none is live (main thread only); whether
    // a live dispatcher exists afterwards.
    static bool IsExist();
    // From any thread. Throw when there is no dispatcher and none can be made.
    static void Enqueue(engine::Routine routine);
    static void Enqueue(std::function<void()> action);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static engine::Ref<MainThreadDispatcher> instance;

private:
    static engine::Routine ActionWrapper(std::function<void()> action);
    static void Append(std::function<void()> action);
    // Readable from other threads; the Ref itself is main-thread state.
    static std::atomic<bool> live_;
};

}  // namespace Base

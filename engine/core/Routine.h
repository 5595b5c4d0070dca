#pragma once
// Time-stepped routines as C++20 coroutines.
//
//   engine::Routine IEMove() { while (step < 1) { step += engine::time().delta; co_await engine::NextFrame{};
//   } } StartRoutine("IEMove", IEMove());   // the first step runs inside this call
//
// Awaitables: NextFrame, Seconds (scaled), RealSeconds, EndOfFrame, Until, While, another Routine (run as a
// child: its first step at once, the parent resumes right after its last step) and a RoutineHandle (wait for
// a routine that runs elsewhere; a stopped one never resumes its waiters). Frames are owned by the World's
// scheduler; a routine ends with its host's deactivation or destruction and with the death of the object
// whose member function it is. Coroutines take parameters by value and never capture; keep Until/While
// awaitables as named locals (g++ 12) rather than temporaries built from capturing lambdas inside co_await.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
struct RoutineTask;

class Routine {
public:
    struct promise_type {
        Ref<Object> self;  // the coroutine's implicit object, when it is an engine Object
        bool hasSelf = false;
        RoutineTask* task = nullptr;  // set while the scheduler runs it
        std::exception_ptr error;
        std::exception_ptr childError;

        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& s, Args&...) {
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) {
                self = Ref<Object>(static_cast<Object*>(&s));
                hasSelf = true;
            }
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_)
                h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_)
            h_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // co_await SomeRoutine(): runs it as a child of the awaiting routine.
    struct ChildAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle awaiting);
        void await_resume();
        ~ChildAwaiter() {
            if (child)
                child.destroy();  // never handed to the scheduler
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release(), {}}; }
    ChildAwaiter operator co_await() & { return ChildAwaiter{release(), {}}; }

private:
    Handle h_;
};

// Status shared by a running routine and its handles.
struct RoutineStatus {
    bool finished = false;  // ran to its end (or ended by an exception)
    bool stopped = false;   // stopped, or its host ended it
    RoutineTask* task = nullptr;
};

// Names one started routine; StopRoutine(handle) stops it from anywhere, `co_await handle` waits for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> s) : status_(std::move(s)) {}
    bool running() const { return status_ && !status_->finished && !status_->stopped; }
    explicit operator bool() const { return static_cast<bool>(status_); }
    bool operator==(const RoutineHandle& o) const { return status_ == o.status_; }
    const std::shared_ptr<RoutineStatus>& status() const { return status_; }

    struct Awaiter {
        std::shared_ptr<RoutineStatus> status;
        bool await_ready() const noexcept { return !status || status->finished; }
        bool await_suspend(Routine::Handle h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{status_}; }

private:
    std::shared_ptr<RoutineStatus> status_;
};

// Resumes at the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose scaled time is at least `seconds` later (never in the same frame).
struct Seconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// As Seconds, in unscaled time.
struct RealSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the end-of-frame pass; awaited during that pass, at the next frame's end.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Goes on when the condition holds (Until) or stops holding (While); no wait when it already allows going on.
// Checked once per frame at the routine step.
class Until {
public:
    explicit Until(std::function<bool()> pred) : pred_(std::move(pred)) {}
    explicit Until(const bool& flag) : pred_([p = &flag] { return *p; }) {}
    bool await_ready() const { return pred_(); }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> pred_;
};

class While {
public:
    explicit While(std::function<bool()> pred) : pred_(std::move(pred)) {}
    explicit While(const bool& flag) : pred_([p = &flag] { return *p; }) {}
    bool await_ready() const { return !pred_(); }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> pred_;
};

// Stops one routine, from anywhere.
void StopRoutine(const RoutineHandle& handle);

}  // namespace engine

#include "firebase/Sim.h"

#include <array>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/WorkerLockstep.h"
#include "engine/core/World.h"
#include "firebase/Host.h"
#include "firebase/Journal.h"
#include "firebase/SimDetail.h"

namespace firebase::sim {
namespace {

struct State {
    std::mutex mutex;
    Settings settings;
    // Indexed by the numeric value of Op, so the size must grow with each enumerator added there.
    std::array<std::vector<std::function<void()>>, 5> held;  // by Op
    std::vector<std::thread> workers;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Configure(const Settings& settings) {
    std::lock_guard lock(S().mutex);
    S().settings = settings;
}

Settings Current() {
    std::lock_guard lock(S().mutex);
    return S().settings;
}

int Release(Op op) {
    std::vector<std::function<void()>> answers;
    {
        std::lock_guard lock(S().mutex);
        // Swapping empties the list and lets the lock go before the steps run. A step for a worker
        // thread calls SpawnWorker, which takes this same mutex.
        answers.swap(S().held[static_cast<std::size_t>(op)]);
    }
    for (auto& answer : answers) {
        answer();
    }
    return static_cast<int>(answers.size());
}

int HeldCount(Op op) {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().held[static_cast<std::size_t>(op)].size());
}

void JoinWorkers() {
    // A worker may start another one while we join, so repeat until none is left.
    for (;;) {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(S().mutex);
            // The joins happen outside the lock, because a worker that calls Current or
            // SpawnWorker needs the mutex to finish.
            workers.swap(S().workers);
        }
        if (workers.empty()) {
            return;
        }
        for (auto& t : workers) {
            t.join();
        }
    }
}

int UnjoinedWorkers() {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().workers.size());
}

void Reset() {
    // Workers are joined first, so none of them can write to the state while it is being cleared.
    JoinWorkers();
    {
        std::lock_guard lock(S().mutex);
        for (auto& h : S().held) {
            h.clear();
        }
        S().settings = Settings{};
    }
    detail::ResetAnalytics();
    detail::ResetRemoteConfig();
    detail::ResetMessaging();
    Journal::Clear();
}

namespace detail {

namespace {

// Joins the SDK's threads when the World that started them shuts down.
struct WorkerJoiner {
    ~WorkerJoiner() { JoinWorkers(); }
};

// The lockstep that holds a worker started here (a run on the World's clock), or null to start it now; a
// World that sees SDK threads start then joins them when it goes.
engine::WorkerLockstep* HoldingLockstep() {
    if (OnWorkerThread()) {
        return engine::WorkerLockstep::Running();
    }
    engine::World* w = engine::World::currentOrNull();
    if (!w || !w->IsMainThread()) {
        return nullptr;
    }
    if (auto* lockstep = w->FindService<engine::WorkerLockstep>()) {
        return lockstep;
    }
    w->Service<WorkerJoiner>();
    return nullptr;
}

}  // namespace

void SpawnWorker(std::function<void()> fn) {
    auto job = [fn = std::move(fn)] {
        MarkWorkerThread();
        fn();
    };
    if (auto* lockstep = HoldingLockstep()) {
        lockstep->Hold(std::move(job));
        return;
    }
    std::lock_guard lock(S().mutex);
    S().workers.emplace_back(std::move(job));
}

void Deliver(Op op, Delivery delivery, bool onWorker, std::function<void()> answer) {
    // The worker is created when the step runs, so a held answer has no thread and does not count
    // in UnjoinedWorkers.
    std::function<void()> send = onWorker ? std::function<void()>([answer] { SpawnWorker(answer); })
                                          : std::function<void()>([answer] { PostToMain(answer); });
    switch (delivery) {
        case Delivery::Now:
            send();
            break;
        case Delivery::Held: {
            std::lock_guard lock(S().mutex);
            S().held[static_cast<std::size_t>(op)].push_back(std::move(send));
            break;
        }
        case Delivery::Never:
            break;
    }
}

}  // namespace detail
}  // namespace firebase::sim

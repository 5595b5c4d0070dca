/*
 * Connects the SDK code to the program around it. Posting, logging and the data folder first try
 * the installed Host and fall back to the engine when that member is empty, while the time comes
 * from the World or the system clock. The Host sits behind one mutex and is handed out by copy, so
 * its hooks run with that mutex released and may call SetHost themselves. A thread-local mark
 * keeps SDK workers away from the World.
 */
#include "firebase/Host.h"

#include <chrono>
#include <iostream>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"

namespace firebase::sim {
namespace {

// One flag per thread; nothing clears it, so a marked thread stays marked until it ends.
thread_local bool tl_worker = false;

std::mutex& HostMutex() {
    static std::mutex m;
    return m;
}

Host& TheHost() {
    static Host h;
    return h;
}

// The current World, only when asked from its main thread.
engine::World* MainWorld() {
    // Tested before the World is looked up, so a worker does not even ask for it.
    if (tl_worker) {
        return nullptr;
    }
    engine::World* w = engine::World::currentOrNull();
    return w && w->IsMainThread() ? w : nullptr;
}

}  // namespace

void SetHost(Host host) {
    std::lock_guard lock(HostMutex());
    TheHost() = std::move(host);
}

Host CurrentHost() {
    std::lock_guard lock(HostMutex());
    return TheHost();
}

void MarkWorkerThread() {
    tl_worker = true;
}
bool OnWorkerThread() {
    return tl_worker;
}

void PostToMain(std::function<void()> fn) {
    if (auto post = CurrentHost().postToMain) {
        post(std::move(fn));
    } else if (engine::World* w = MainWorld()) {
        w->mainThreadQueue()->Post(std::move(fn));  // dropped once the World is gone
    } else {
        // Runs on the calling thread before PostToMain returns, so a caller must not hold a mutex
        // that fn locks.
        fn();
    }
}

void Log(LogLevel level, std::string_view text) {
    if (auto log = CurrentHost().log) {
        log(level, text);
        return;
    }
    engine::Log::Write(level == LogLevel::Error     ? engine::LogLevel::Error
                       : level == LogLevel::Warning ? engine::LogLevel::Warning
                                                    : engine::LogLevel::Info,
                       text);
}

std::filesystem::path DataFolder() {
    auto folder = CurrentHost().dataFolder;
    if (!folder.empty()) {
        return folder;
    }
    if (engine::World* w = MainWorld()) {
        return w->application().persistentDataPath();
    }
    return {};
}

std::int64_t NowUnixMs() {
    if (engine::World* w = MainWorld()) {
        // Ticks since the epoch divided by 10,000 give milliseconds: 25,000,000 ticks become 2,500
        // ms.
        return (w->clock().UtcNow().ticks - engine::DateTime::kUnixEpochTicks) / 10'000;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace firebase::sim

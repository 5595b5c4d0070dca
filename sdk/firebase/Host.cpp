#include "firebase/Host.h"

#include <iostream>
#include <mutex>

namespace firebase::sim {
namespace {

std::mutex& HostMutex() {
    static std::mutex m;
    return m;
}

Host& TheHost() {
    static Host h;
    return h;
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

void PostToMain(std::function<void()> fn) {
    auto post = CurrentHost().postToMain;
    if (post) {
        post(std::move(fn));
    } else {
        fn();
    }
}

void Log(LogLevel level, std::string_view text) {
    auto log = CurrentHost().log;
    if (log) {
        log(level, text);
        return;
    }
    static std::mutex out;
    std::lock_guard lock(out);
    std::cerr << (level == LogLevel::Error     ? "error: "
                  : level == LogLevel::Warning ? "warning: "
                                               : "")
              << text << '\n';
}

std::filesystem::path DataFolder() {
    return CurrentHost().dataFolder;
}

}  // namespace firebase::sim

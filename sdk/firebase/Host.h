// What the stand-in SDKs need from the program around them: the main-thread queue, the data folder and a log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace firebase::sim {

enum class LogLevel { Info, Warning, Error };

// Each member left empty falls back to the current engine World: its main-thread queue, its persistent data
// folder, and the engine log. Without a World, callables run in place, no files are written, and lines go to
// standard error.
struct Host {
    // Hands a callable to the main thread.
    std::function<void(std::function<void()>)> postToMain;
    // Where analytics.jsonl, remote_config.json and the install id live.
    std::filesystem::path dataFolder;
    // Must be callable from any thread.
    std::function<void(LogLevel, std::string_view)> log;
};

void SetHost(Host host);
Host CurrentHost();

void PostToMain(std::function<void()> fn);
void Log(LogLevel level, std::string_view text);
std::filesystem::path DataFolder();
// Milliseconds since the epoch: by the current World's clock on its main thread (a headless run's clock moves
// with its frames), else by the system's.
std::int64_t NowUnixMs();

// Marks the calling thread as an SDK worker: it never touches the engine World (which is main-thread only).
void MarkWorkerThread();
bool OnWorkerThread();

}  // namespace firebase::sim

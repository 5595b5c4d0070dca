// What the stand-in SDKs need from the program around them: the main-thread queue, the data folder and a log.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace firebase::sim {

enum class LogLevel { Info, Warning, Error };

struct Host {
    // Hands a callable to the main thread; empty means "run it right here".
    std::function<void(std::function<void()>)> postToMain;
    // Where analytics.jsonl, remote_config.json and the install id live; empty: no files at all.
    std::filesystem::path dataFolder;
    // Must be callable from any thread; empty: standard error.
    std::function<void(LogLevel, std::string_view)> log;
};

void SetHost(Host host);
Host CurrentHost();

void PostToMain(std::function<void()> fn);
void Log(LogLevel level, std::string_view text);
std::filesystem::path DataFolder();

}  // namespace firebase::sim

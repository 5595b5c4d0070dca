#pragma once
// Options of a run of the game, shared by the headless and the window host (`house` parses them).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class World;

struct HostOptions {
    bool headless = false;
    int frames = -1;                   // headless: frames to run (-1: 600); window: run until closed
    std::optional<float> dt;           // headless fixed step (default 1/60); window: real time, capped
    std::uint64_t seed = 0;            // 0: from the clock
    std::filesystem::path dataPath;    // empty: the default persistent data folder
    std::filesystem::path screenshot;  // PNG of the last frame, when set
    bool quiet = false;                // hide informational log lines
    // Writes the main camera's view as a PNG; set by whoever provides rendering. False when it failed.
    std::function<bool(World&, const std::filesystem::path&)> writeScreenshot;
};

}  // namespace engine

#pragma once
// Reads JSON from files that come from outside (preferences, remote configuration) within bounds checked
// while parsing: a file above the size limit is refused before it is read, and nesting deeper than the
// depth limit stops the parser at once (printing or copying a deeper value recurses once per level).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

struct JsonBounds {
    int maxDepth = 64;                          // nested arrays and objects; real files nest 2 deep
    std::uintmax_t maxBytes = 4 * 1024 * 1024;  // real files hold a few kilobytes
};

// Throws std::runtime_error saying why the file is refused (unreadable, too large, too deep, no JSON).
nlohmann::json ReadBoundedJson(const std::filesystem::path& file, const JsonBounds& bounds = {});
// The same for text already in memory (its size is the caller's business).
nlohmann::json ParseBoundedJson(std::string_view text, const JsonBounds& bounds = {});

// The start of an outside value for the log (Log::Preview of its text).
std::string JsonPreview(const nlohmann::json& value, std::size_t max = 40);

}  // namespace engine

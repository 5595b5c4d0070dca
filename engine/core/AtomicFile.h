#pragma once
// Replaces a file atomically: writes a temporary file beside it, flushes it to disk, then renames it over
// the target, so a failed or interrupted write leaves the previous file intact.
#include <filesystem>
#include <string_view>

namespace engine {

// Creates missing folders. Throws std::runtime_error (naming the file) on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine

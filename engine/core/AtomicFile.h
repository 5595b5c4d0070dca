#pragma once
// Replaces a file atomically: writes a temporary file beside it, flushes it to disk, then renames it over
// the target, so a failed or interrupted write leaves the previous file intact; and sets a damaged file
// aside.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Creates missing folders. Throws std::runtime_error (naming the file) on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Moves a file that cannot be read to `<file>.damaged` (only the newest copy is kept) so that nothing
// overwrites it unseen. Returns what happened, for the log line: "moved to ..." or why it stayed.
std::string MoveAsideDamaged(const std::filesystem::path& file);

}  // namespace engine

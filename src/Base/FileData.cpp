/*
 * Maps a save name to its path, writes finished bytes there and hands a file's bytes to a decoder
 * on load. The record type stays in the header's templates: Save encodes first and then calls
 * WriteGraph, while Load gives ReadGraph a lambda that decodes. Failures while writing end in a
 * SaveResult, and those while reading end in the log, so Load's caller sees just a null record.
 */
#include "Base/FileData.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WriteFailureReport.h"

namespace Base {
namespace {

// The local date and time as the platform's default text form ("12/27/2026 5:04:09 PM").
std::string LocalNow() {
    engine::DateTime now = engine::clock().Now();
    // The 12-hour clock has no hour 0: 0 and 12 both show as 12, and 17 shows as 5.
    int hour = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", now.Month(), now.Day(), now.Year(), hour,
                  now.Minute(), now.Second(), now.Hour() < 12 ? "AM" : "PM");
    return text;
}

// A save cut short by a kill leaves its temporary file beside the save, which is still the last whole one.
void RemoveStaleTemporary(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    // The error_code overloads keep a failed check or removal from throwing, so a leftover that
    // cannot be deleted does not stop the load.
    std::error_code ec;
    if (std::filesystem::is_regular_file(tmp, ec) && std::filesystem::remove(tmp, ec))
        engine::Log::Warning("[LoadData] removed " + tmp.string() + ", left by an interrupted save");
}

}  // namespace

// The suffix is appended to the text, so dots in the name survive: "a.b.c" gives "a.b.c.gd".
std::filesystem::path FileData::PathOf(const std::string& fileName) {
    return engine::application().persistentDataPath() / (fileName + ".gd");
}

// Save comes here when encoding throws, before any file is touched.
SaveResult FileData::Failed(const std::exception& e, const ErrorCallback& onError) {
    engine::Log::Exception(e);
    return PassOn(e, onError);
}

SaveResult FileData::PassOn(const std::exception& e, const ErrorCallback& onError) {
    // Calling an empty std::function would throw, and the callback is optional.
    if (onError) {
        onError(e);
    }
    return {false, e.what()};
}

SaveResult FileData::WriteGraph(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                                const ErrorCallback& onError) {
    try {
        const auto path = PathOf(fileName);
        // Asked before the write, since afterwards the file exists either way; it only picks the
        // log text.
        const bool existed = std::filesystem::exists(path);
        // Temporary file, flush, rename: the old save survives any failure up to the rename.
        engine::WriteFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (existed) {
            engine::Log::Info("[FileData] Save Done: " + fileName + " " + LocalNow() + "\n" + path.string());
        } else {
            engine::Log::Info("[FileData] Save Done: " + fileName + "\n" + path.string());
        }
        return {true, {}};
    } catch (const std::exception& e) {
        // A folder that cannot be written is reported once a run, not at every save.
        engine::world().writeFailures().Report(e.what());
        // PassOn rather than Failed, which would log the exception at each save.
        return PassOn(e, onError);
    }
}

void FileData::ReadGraph(const std::string& fileName,
                         const std::function<void(const std::vector<std::uint8_t>&)>& deserialize) {
    const auto path = PathOf(fileName);
    try {
        RemoveStaleTemporary(path);
        if (!std::filesystem::exists(path)) {
            engine::Log::Warning("[LoadData] Error " + fileName + " NOT found");
            // The decoder is not called, so Load returns its initial null.
            return;
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return;
    }
    // Kept apart from the block above: only a failure to read or decode moves the file aside, not
    // a failed lookup.
    try {
        deserialize(ReadWhole(path));
        engine::Log::Info("[LoadData] Done: " + fileName);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "[LoadData] the save file " + path.string() + " cannot be read; " +
                                      engine::MoveAsideDamaged(path) + ", a fresh profile starts");
    }
}

std::vector<std::uint8_t> FileData::ReadWhole(const std::filesystem::path& path) {
    const std::uintmax_t size = std::filesystem::file_size(path);
    // Exactly 16 MiB (16777216 bytes) still passes.
    if (size > kMaxFileBytes) {
        throw std::runtime_error(std::to_string(size) + " bytes, far more than a save file holds");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

// A missing file counts as already deleted; a filesystem error is logged and not thrown.
void FileData::Delete(const std::string& fileName) {
    try {
        const auto path = PathOf(fileName);
        if (std::filesystem::exists(path)) {
            std::filesystem::remove(path);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

}  // namespace Base

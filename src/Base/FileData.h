// Save-file layer: writes one record graph to <persistent data folder>/<fileName>.gd and reads
// it back. A save replaces the file atomically, so a failed save leaves the previous file intact; a folder
// that cannot be written is reported once a run.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nrbf/Schema.h"

namespace Base {

// What a save did: written, or why not.
struct SaveResult {
    bool written = false;
    std::string error;  // the failure's message when not written

    explicit operator bool() const { return written; }
};

class FileData {
public:
    using ErrorCallback = std::function<void(const std::exception&)>;

    static std::filesystem::path PathOf(const std::string& fileName);

    // A null record writes a graph whose root is null. Failures are logged, passed to onError
    // (when given) and returned, never thrown.
    template <engine::nrbf::Record T>
    static SaveResult Save(const std::string& fileName, const std::shared_ptr<T>& record,
                           const ErrorCallback& onError = {}) {
        std::vector<std::uint8_t> bytes;
        try {
            bytes = engine::nrbf::Serialize(record);
        } catch (const std::exception& e) {
            return Failed(e, onError);
        }
        return WriteGraph(fileName, bytes, onError);
    }

    // None when the file is missing (a warning), damaged, foreign or holds a null root. A file that cannot
    // be read (damaged, foreign, far too large) is moved aside to <name>.gd.damaged first.
    template <engine::nrbf::Record T>
    static std::shared_ptr<T> Load(const std::string& fileName) {
        std::shared_ptr<T> result;
        ReadGraph(fileName, [&](const std::vector<std::uint8_t>& bytes) {
            result = engine::nrbf::Deserialize<T>(bytes);
        });
        return result;
    }

    static void Delete(const std::string& fileName);

private:
    static SaveResult WriteGraph(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                                 const ErrorCallback& onError);
    // Logs the failure, passes it to onError when given and returns it.
    static SaveResult Failed(const std::exception& e, const ErrorCallback& onError);
    // Passes the failure to onError when given and returns it.
    static SaveResult PassOn(const std::exception& e, const ErrorCallback& onError);
    // Far above any real save (a few kilobytes): a larger file is refused before it is read.
    static constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;
    static std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path);
    static void ReadGraph(const std::string& fileName,
                          const std::function<void(const std::vector<std::uint8_t>&)>& deserialize);
};

}  // namespace Base

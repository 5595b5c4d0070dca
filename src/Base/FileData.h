// Save-file layer: writes one record graph to <persistent data folder>/<fileName>.gd and reads
// it back. A save replaces the file atomically, so a failed save leaves the previous file intact.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nrbf/Schema.h"

namespace Base {

class FileData {
public:
    using ErrorCallback = std::function<void(const std::exception&)>;

    static std::filesystem::path PathOf(const std::string& fileName);

    // A null record writes a graph whose root is null. Failures are logged, passed to onError
    // (when given) and never thrown.
    template <engine::nrbf::Record T>
    static void Save(const std::string& fileName, const std::shared_ptr<T>& record,
                     const ErrorCallback& onError = {}) {
        WriteGraph(
            fileName, [&] { return engine::nrbf::Serialize(record); }, onError);
    }

    // None when the file is missing (a warning), damaged, foreign or holds a null root.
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
    static void WriteGraph(const std::string& fileName,
                           const std::function<std::vector<std::uint8_t>()>& serialize,
                           const ErrorCallback& onError);
    static void ReadGraph(const std::string& fileName,
                          const std::function<void(const std::vector<std::uint8_t>&)>& deserialize);
};

}  // namespace Base

// libFuzzer entry: any preference file loads (possibly as an empty store, the file moved aside) without
// undefined behaviour, and what it loaded saves and loads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // Memory-backed when it can be: every run saves twice, each with a flush to disk.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "prefs-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        engine::Log::SetStderr(false);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Folder() / "prefs.json";
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string first;
    {
        engine::Prefs prefs(file);
        try {
            prefs.Save();
        } catch (const std::exception&) {
            return 0;  // e.g. a string that is no UTF-8 cannot be written as JSON
        }
        std::ifstream in(file, std::ios::binary);
        first.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    engine::Prefs again(file);
    again.Save();
    std::ifstream in(file, std::ios::binary);
    const std::string second((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (first != second)
        std::abort();
    return 0;
}

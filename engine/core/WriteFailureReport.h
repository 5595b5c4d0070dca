#pragma once
// Reports that files cannot be written into the data folder: the first failed write logs one error naming
// the folder, later ones stay quiet, so a full disk or a read-only folder costs one line, not one a frame.
#include <atomic>
#include <filesystem>
#include <string_view>

namespace engine {

class WriteFailureReport {
public:
    explicit WriteFailureReport(std::filesystem::path folder);

    // Thread-safe. `why` is the failed write's own message (it names the file).
    void Report(std::string_view why);
    bool reported() const { return reported_.load(); }

private:
    std::filesystem::path folder_;
    std::atomic<bool> reported_{false};
};

}  // namespace engine

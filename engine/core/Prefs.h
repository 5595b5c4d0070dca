#pragma once
// Preference store: int, float and string values by key, kept in one file in the persistent data folder.
// Saves are atomic (temporary file, flush, rename); the World also hands the file to a worker thread at the
// end of every frame in which the store changed. A file that cannot be written is reported once (for the
// folder) and the store saves again at its next change, pause or quit. A damaged file is moved aside,
// reported in the log, and the store starts empty; an entry that is malformed or whose value does not fit
// its type is dropped alone with a warning. Reading a key as another type gives the default.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class BackgroundFileWriter;
class WriteFailureReport;

class Prefs {
public:
    // `failures`: where failed writes are reported (shared with the folder's other files); none: its own.
    explicit Prefs(std::filesystem::path file, std::shared_ptr<WriteFailureReport> failures = nullptr);
    ~Prefs();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file now (atomically); false when it cannot be written (reported, never thrown).
    bool Save();
    void SaveIfChanged();
    // When the store changed since the last save: hands a snapshot to the worker thread and returns.
    void SaveInBackground();
    // Blocks until the snapshots handed over are on disk (or their failure is logged).
    void WaitForWrites();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void MoveAside(const std::string& why);
    void Set(const std::string& key, Value v);
    std::string Serialize() const;

    std::filesystem::path file_;
    std::unique_ptr<BackgroundFileWriter> writer_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
};

}  // namespace engine

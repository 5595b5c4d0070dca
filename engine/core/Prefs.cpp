/*
 * Holds typed preferences in memory, loads them from a JSON file at construction and writes them
 * back as a whole document through a file writer. Loading drops a bad entry alone, but moves a
 * file it cannot use aside and starts empty. Setters and deletions raise a changed flag, which
 * tells the later saves whether there is anything to write. Getters do not convert: a value of
 * another type reads as the caller's default.
 */
#include "engine/core/Prefs.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WriteFailureReport.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// The entry's value as its declared type; none when it does not fit (a float or an out-of-range number in
// an "int" entry, a number beyond float range, a string where a number belongs...).
std::optional<Value> ValueOf(const std::string& type, const nlohmann::json& v) {
    if (type == "int") {
        // The JSON library parses non-negative integers as unsigned and negative ones as signed,
        // and is_number_integer() is true for both, hence the two branches. -5 takes this one;
        // 3000000000 takes the other and is refused, being above 2147483647.
        if (v.is_number_integer() && !v.is_number_unsigned()) {
            const auto i = v.get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        } else if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
            return static_cast<int>(v.get<std::uint64_t>());
        }
        return std::nullopt;
    }
    if (type == "float") {
        // Integers are accepted too: 3 in a "float" entry becomes 3.0f.
        if (!v.is_number())
            return std::nullopt;
        const double d = v.get<double>();
        // Checked before the cast, since converting a double beyond float range is undefined; 1e39
        // is refused here. The negated form also refuses NaN, for which both comparisons are
        // false.
        if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
            return std::nullopt;
        return static_cast<float>(d);
    }
    // Only "string" is left at this point, because ShapeFault() lets no other type name through.
    if (!v.is_string())
        return std::nullopt;
    return v.get<std::string>();
}

// What is wrong with the shape of an entry ({"type": "int" | "float" | "string", "value": ...}); empty when
// nothing is.
std::string ShapeFault(const nlohmann::json& entry) {
    if (!entry.is_object())
        return "it is no object";
    const auto type = entry.find("type");
    // get_ref() below throws on a value that is not a string, so this check has to come first.
    if (type == entry.end() || !type->is_string())
        return "it has no type name";
    const auto& name = type->get_ref<const std::string&>();
    if (name != "int" && name != "float" && name != "string")
        return "its type '" + Log::Preview(name) + "' is unknown";
    if (!entry.contains("value"))
        return "it has no value";
    return {};
}

// The entry's value, or none with a warning naming its key: one bad entry costs only itself.
std::optional<Value> EntryValue(const std::string& key, const nlohmann::json& entry) {
    // Has to run before the lookups below: operator[] on a const object requires the key to exist.
    if (const std::string fault = ShapeFault(entry); !fault.empty()) {
        Log::Warning("Prefs: the entry '" + Log::Preview(key) + "' is dropped: " + fault);
        return std::nullopt;
    }
    const auto& type = entry["type"].get_ref<const std::string&>();
    auto value = ValueOf(type, entry["value"]);
    if (!value)
        Log::Warning("Prefs: the " + type + " entry '" + Log::Preview(key) + "' holds " +
                     JsonPreview(entry["value"]) + ", which is no " + type + "; it reads as the default");
    return value;
}

}  // namespace

Prefs::Prefs(std::filesystem::path file, std::shared_ptr<WriteFailureReport> failures)
    : file_(std::move(file)) {
    // A caller without a shared report may pass null; this object then gets its own, for the
    // directory of the file.
    if (!failures)
        failures = std::make_shared<WriteFailureReport>(file_.parent_path());
    writer_ = std::make_unique<BackgroundFileWriter>(file_, std::move(failures));
    Load();
}

// Defined where BackgroundFileWriter is a complete type, as the unique_ptr needs to delete it. It
// does not call Save(), so changes not yet handed to the writer are not serialized here.
Prefs::~Prefs() = default;

void Prefs::Load() {
    std::error_code ec;
    // A write cut short by a kill leaves its temporary file; the file itself is still the last whole save.
    std::filesystem::path tmp = file_;
    // Appends to the file name itself, where operator/ would name a child: "prefs.json" becomes
    // "prefs.json.tmp".
    tmp += ".tmp";
    if (std::filesystem::is_regular_file(tmp, ec) && std::filesystem::remove(tmp, ec))
        Log::Warning("Prefs: removed " + tmp.string() + ", left by an interrupted save");
    // A missing file is no fault: the preferences just start empty.
    if (!std::filesystem::exists(file_, ec))
        return;
    nlohmann::json doc;
    try {
        doc = ReadBoundedJson(file_);
        // A bare array or number is valid JSON but has no keys to read.
        if (!doc.is_object())
            throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        // Reached for any refusal, so a file that is too large or nested too deep is moved aside
        // just like one with bad syntax.
        MoveAside(e.what());
        return;
    }
    // Fills values_ directly instead of through Set(), so loading does not count as a change. A
    // dropped entry is missing from values_, so the next save leaves it out of the file.
    for (const auto& [key, entry] : doc.items())
        if (auto value = EntryValue(key, entry))
            values_[key] = std::move(*value);
}

// Keeps the damaged file for a person to look at; never overwrites it.
void Prefs::MoveAside(const std::string& why) {
    std::error_code ec;
    std::filesystem::path aside = file_;
    aside += ".damaged";
    // Looks for the first free name: ".damaged", then ".damaged.1", ".damaged.2" and so on. A
    // rename onto an existing file would replace that earlier copy.
    for (int i = 1; std::filesystem::exists(aside, ec); ++i) {
        aside = file_;
        aside += ".damaged." + std::to_string(i);
    }
    std::filesystem::rename(file_, aside, ec);
    Log::Error("Prefs: the preference file " + file_.string() + " is damaged (" + Log::Preview(why, 160) +
               "); moved to " + aside.string() + ", starting empty");
    values_.clear();
}

int Prefs::GetInt(const std::string& key, int d) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : d;
}
float Prefs::GetFloat(const std::string& key, float d) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : d;
}
std::string Prefs::GetString(const std::string& key, const std::string& d) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : d;
}

void Prefs::Set(const std::string& key, Value v) {
    // The thread check needs a World; without one, values can still be set.
    if (World* w = World::currentOrNull())
        w->CheckMainThread("Prefs");
    // Replaces the type along with the value, so after SetFloat() on a key that held an int,
    // GetInt() returns its default. Setting an equal value still counts as a change.
    values_[key] = std::move(v);
    changed_ = true;
}
void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
bool Prefs::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}
void Prefs::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing and so causes no save.
    if (values_.erase(key))
        changed_ = true;
}
void Prefs::DeleteAll() {
    values_.clear();
    changed_ = true;
}

std::string Prefs::Serialize() const {
    // Starts as an object so that an empty map is written as {}. A default json value would be
    // written as null, which Load() rejects as not an object.
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        // The type name stored beside the value tells ValueOf() which alternative to restore: a
        // float 0.5 under "volume" becomes "volume": {"type": "float", "value": 0.5}.
        if (std::holds_alternative<int>(v))
            doc[key] = {{"type", "int"}, {"value", std::get<int>(v)}};
        else if (std::holds_alternative<float>(v))
            doc[key] = {{"type", "float"}, {"value", std::get<float>(v)}};
        else
            doc[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    return doc.dump(1);
}

// Writes even when nothing has changed, and returns whether WriteNow() reported success.
bool Prefs::Save() {
    // Still changed after a failure, so the end of the frame tries again.
    changed_ = !writer_->WriteNow(Serialize());
    return !changed_;
}

void Prefs::SaveInBackground() {
    if (!changed_)
        return;
    // The text is built on the calling thread, so the writer gets a finished snapshot and later
    // changes to values_ cannot reach it.
    writer_->WriteLater(Serialize());
    // Cleared at hand-over, before the outcome of the write is known. That is why SaveIfChanged()
    // also asks the writer whether it is behind.
    changed_ = false;
}

void Prefs::WaitForWrites() {
    writer_->Wait();
}

void Prefs::SaveIfChanged() {
    if (changed_ || writer_->behind())
        Save();
}

}  // namespace engine

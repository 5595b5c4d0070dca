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
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WriteFailureReport.h"

namespace engine {

namespace {

// The entry's value as its declared type; none when it does not fit (a float or an out-of-range number in
// an "int" entry, a number beyond float range, a string where a number belongs...).
std::optional<std::variant<int, float, std::string>> ValueOf(const std::string& type,
                                                             const nlohmann::json& v) {
    if (type == "int") {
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
        if (!v.is_number())
            return std::nullopt;
        const double d = v.get<double>();
        if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
            return std::nullopt;
        return static_cast<float>(d);
    }
    if (type == "string") {
        if (!v.is_string())
            return std::nullopt;
        return v.get<std::string>();
    }
    throw std::runtime_error("unknown type '" + type + "'");
}

}  // namespace

Prefs::Prefs(std::filesystem::path file, std::shared_ptr<WriteFailureReport> failures)
    : file_(std::move(file)) {
    if (!failures)
        failures = std::make_shared<WriteFailureReport>(file_.parent_path());
    writer_ = std::make_unique<BackgroundFileWriter>(file_, std::move(failures));
    Load();
}

Prefs::~Prefs() = default;

void Prefs::Load() {
    std::error_code ec;
    // A write cut short by a kill leaves its temporary file; the file itself is still the last whole save.
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    if (std::filesystem::is_regular_file(tmp, ec) && std::filesystem::remove(tmp, ec))
        Log::Warning("Prefs: removed " + tmp.string() + ", left by an interrupted save");
    if (!std::filesystem::exists(file_, ec))
        return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    try {
        auto doc = nlohmann::json::parse(buf.str());
        if (!doc.is_object())
            throw std::runtime_error("not an object");
        std::map<std::string, Value> values;
        for (auto& [key, entry] : doc.items()) {
            const std::string& type = entry.at("type").get_ref<const std::string&>();
            auto value = ValueOf(type, entry.at("value"));
            if (value)
                values[key] = std::move(*value);
            else
                Log::Warning("Prefs: the " + type + " entry '" + key + "' holds " + entry.at("value").dump() +
                             ", which is no " + type + "; it reads as the default");
        }
        values_ = std::move(values);
    } catch (const std::exception& e) {
        // Keep the damaged file for a person to look at; never overwrite it.
        std::filesystem::path aside = file_;
        aside += ".damaged";
        for (int i = 1; std::filesystem::exists(aside, ec); ++i) {
            aside = file_;
            aside += ".damaged." + std::to_string(i);
        }
        std::filesystem::rename(file_, aside, ec);
        Log::Error("Prefs: the preference file " + file_.string() + " is damaged (" + e.what() +
                   "); moved to " + aside.string() + ", starting empty");
        values_.clear();
    }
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
    if (World* w = World::currentOrNull())
        w->CheckMainThread("Prefs");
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
    if (values_.erase(key))
        changed_ = true;
}
void Prefs::DeleteAll() {
    values_.clear();
    changed_ = true;
}

std::string Prefs::Serialize() const {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        if (std::holds_alternative<int>(v))
            doc[key] = {{"type", "int"}, {"value", std::get<int>(v)}};
        else if (std::holds_alternative<float>(v))
            doc[key] = {{"type", "float"}, {"value", std::get<float>(v)}};
        else
            doc[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    return doc.dump(1);
}

bool Prefs::Save() {
    // Still changed after a failure, so the end of the frame tries again.
    changed_ = !writer_->WriteNow(Serialize());
    return !changed_;
}

void Prefs::SaveInBackground() {
    if (!changed_)
        return;
    writer_->WriteLater(Serialize());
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

#include "engine/core/Prefs.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void Prefs::Load() {
    std::error_code ec;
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
            const auto& v = entry.at("value");
            if (type == "int")
                values[key] = v.get<int>();
            else if (type == "float")
                values[key] = v.get<float>();
            else if (type == "string")
                values[key] = v.get<std::string>();
            else
                throw std::runtime_error("unknown type '" + type + "' of key '" + key + "'");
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

void Prefs::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        if (std::holds_alternative<int>(v))
            doc[key] = {{"type", "int"}, {"value", std::get<int>(v)}};
        else if (std::holds_alternative<float>(v))
            doc[key] = {{"type", "float"}, {"value", std::get<float>(v)}};
        else
            doc[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    WriteFileAtomically(file_, doc.dump(1));
    changed_ = false;
}

void Prefs::SaveIfChanged() {
    if (changed_)
        Save();
}

}  // namespace engine

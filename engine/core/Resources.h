#pragma once
// Registry of a World's resources by path: data assets (plain structs) and object templates alike.
// Registered explicitly (scenes::RegisterAll and tests, never static initialisers); Load returns the same
// shared instance every time, LoadAll the ones of a folder in path order. A data asset deriving from
// engine::Asset gets its asset name (the last part of its path) when it is first loaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct Asset {
    std::string name;
    virtual ~Asset() = default;
};

// An independent copy of a data asset (the copy keeps the name).
template <class T>
std::shared_ptr<T> CloneAsset(const std::shared_ptr<T>& asset) {
    return asset ? std::make_shared<T>(*asset) : nullptr;
}

class Resources {
public:
    // --- Registration ------------------------------------------------------------------------------
    template <class T>
    void Register(const std::string& path, std::shared_ptr<T> asset) {
        Entry& e = entries_[path];
        e = Entry{std::type_index(typeid(T)), asset, nullptr};
        Name<T>(asset.get(), path);
    }
    // Made on first load.
    template <class T>
    void Register(const std::string& path, std::function<std::shared_ptr<T>()> factory) {
        entries_[path] = Entry{std::type_index(typeid(T)), nullptr,
                               [factory] { return std::shared_ptr<void>(factory()); }};
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& path) {
        auto it = entries_.find(path);
        if (it == entries_.end() || it->second.type != std::type_index(typeid(T)))
            return nullptr;
        Entry& e = it->second;
        if (!e.instance && e.factory) {
            e.instance = e.factory();
            Name<T>(static_cast<T*>(e.instance.get()), path);
        }
        return std::static_pointer_cast<T>(e.instance);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAll(const std::string& folder) {
        std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        std::vector<std::shared_ptr<T>> out;
        for (auto it = entries_.lower_bound(prefix);
             it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            if (it->second.type == std::type_index(typeid(T)))
                if (auto p = Get<T>(it->first))
                    out.push_back(p);
        return out;
    }
    bool Has(const std::string& path) const { return entries_.count(path) > 0; }

    // --- The current World's resources --------------------------------------------------------------
    // Null (and nothing logged) when nothing of that type is registered at that path.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return World::current().resources().Get<T>(path);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        return World::current().resources().GetAll<T>(folder);
    }
    template <class T>
    static void Add(const std::string& path, std::shared_ptr<T> asset) {
        World::current().resources().Register<T>(path, std::move(asset));
    }

private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>()> factory;
    };
    template <class T>
    static void Name(T* asset, const std::string& path) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            if (asset && asset->name.empty())
                asset->name = path.substr(path.find_last_of('/') + 1);
        }
    }
    std::map<std::string, Entry> entries_;
};

}  // namespace engine

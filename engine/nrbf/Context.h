// The two halves of the typed layer's work that do not depend on a record type: binding graph
// values to fields (with every type, range, class-name and identity check) and building a graph
// from fields (ids, one class record per class, shared strings, lists, boxed enums).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

using Text = std::optional<std::string>;

inline constexpr std::string_view kDefaultLibrary =
    "HouseGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

class BindContext {
public:
    explicit BindContext(const Graph& graph);

    const Graph& graph() const { return graph_; }
    const Object& Resolve(const Value& v) const;

    bool Bool(const Value& v) const;
    std::int64_t Integer(const Value& v, std::int64_t min, std::int64_t max) const;
    float Single(const Value& v) const;
    double Double(const Value& v) const;
    Text String(const Value& v) const;
    std::int32_t Enum(const Value& v, std::string_view enumName) const;

    // A list's items (up to its size), a view into the graph; nullopt for a null list.
    std::optional<std::span<const Value>> ListItems(const Value& v) const;

    // Checks that the object is a class record of the expected class (namespace ignored).
    void ExpectClass(const Object& o, std::string_view className) const;

    // For each stream member of the class record, the index of the schema member it binds to
    // (or -1): exact name first, then "Class+field" and "field" taken as the same member.
    const std::vector<int>& MemberMap(std::uint32_t meta, const void* schema,
                                      const std::vector<std::string>& names);

    // Objects bound so far, so that an object reached twice is one object.
    std::shared_ptr<void> Recall(const Object& o, const void* schema) const;
    void Remember(const Object& o, const void* schema, std::shared_ptr<void> object);
    // The records being bound, innermost last: one that contains itself is refused.
    void Enter(std::int32_t id);
    void Leave(std::int32_t id);

private:
    struct Bound {
        const void* schema = nullptr;
        std::shared_ptr<void> object;
    };
    // The member map of the first schema a class record is bound to; others go to maps_.
    struct MetaMap {
        const void* schema = nullptr;
        std::vector<int> map;
    };
    std::vector<int> BuildMemberMap(std::uint32_t meta, const std::vector<std::string>& names) const;

    const Graph& graph_;
    std::vector<Bound> bound_;       // by position in the graph's objects
    std::vector<MetaMap> metaMaps_;  // by class record; never resized, so references stay valid
    std::vector<std::int32_t> open_;
    std::map<std::pair<std::uint32_t, const void*>, std::vector<int>> maps_;
};

class EmitContext {
public:
    explicit EmitContext(std::string_view library = kDefaultLibrary);

    Graph& graph() { return graph_; }
    std::int32_t library() const { return 1; }

    std::int32_t NewId() { return nextId_++; }
    std::optional<std::int32_t> Seen(const void* object) const;
    void See(const void* object, std::int32_t id) { seen_.emplace(object, id); }

    // One class record description per schema.
    template <class Make>
    std::uint32_t Meta(const void* schema, Make&& make) {
        auto found = metas_.find(schema);
        if (found != metas_.end()) {
            return found->second;
        }
        return AddMeta(schema, make());
    }

    Value String(const Text& text);
    Value Enum(std::string_view enumName, std::int32_t value);
    // A list of the given element class holding the items; capacity as grown by adding.
    Value List(std::string_view elementClass, std::vector<Value> items);
    // That capacity: 4, then doubling; 0 for an empty list.
    static std::size_t ListCapacity(std::size_t size);

    MemberType ClassType(std::string_view className) const;
    MemberType ListType(std::string_view elementClass) const;

    Object& Add(Object object) { return graph_.Add(std::move(object)); }

private:
    // Looked up by a string_view without making a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
    // The class record of lists of one element class, and the empty array they share (0: none yet).
    struct ListKind {
        std::uint32_t meta = 0;
        std::int32_t emptyArray = 0;
    };

    std::string ListName(std::string_view elementClass) const;
    std::uint32_t AddMeta(const void* schema, ClassMeta meta);
    ListKind& ListKindOf(std::string_view elementClass);

    Graph graph_;
    std::string library_;
    std::int32_t nextId_ = 2;
    std::unordered_map<const void*, std::int32_t> seen_;
    std::unordered_map<const void*, std::uint32_t> metas_;
    ByName<std::uint32_t> enumMetas_;
    ByName<ListKind> lists_;  // by element class
    std::unordered_map<std::string, std::int32_t> strings_;
};

}  // namespace engine::nrbf

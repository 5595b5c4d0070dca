/*
 * Renders an object graph as JSON text by walking it depth first from the root. Of handles plain
 * values and passes references to OfObject, which guards against cycles before Build picks the
 * shape for a string, array, boxed enum, list or other class. Lists become plain arrays and enums
 * plain numbers, while other classes keep their name under $class.
 */
#include "engine/nrbf/Json.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/nrbf/Error.h"

namespace engine::nrbf {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";

class JsonView {
public:
    explicit JsonView(const Graph& g) : g_(g) {}

    Json Of(const Value& v, int depth) {
        switch (v.kind) {
            case Value::Kind::Null:
                return nullptr;
            case Value::Kind::Bool:
                return v.b;
            case Value::Kind::Int:
                return v.i;
            case Value::Kind::UInt:
                return v.u;
            case Value::Kind::Single:
                // Widening shows the exact float, so 0.1f prints as 0.10000000149011612.
                return static_cast<double>(v.f);
            case Value::Kind::Double:
                return v.d;
            case Value::Kind::Text:
                // A text index out of range prints as null instead of throwing.
                return v.text < g_.texts.size() ? Json(g_.texts[v.text]) : Json(nullptr);
            case Value::Kind::Ref:
                return OfObject(v.ref, depth);
        }
        return nullptr;
    }

private:
    Json OfObject(std::int32_t id, int depth) {
        const Object* o = g_.Find(id);
        if (o == nullptr) {
            throw Error("dangling reference to id " + std::to_string(id));
        }
        // open_ holds only the ids on the current path, so an object shared by two parents is
        // printed in full twice, and only a loop or a depth above 256 gives a $ref. The depth test
        // comes first, so an id refused for depth is never inserted.
        if (depth > 256 || !open_.insert(id).second) {
            return Json{{"$ref", id}};
        }
        Json j = Build(*o, depth);
        open_.erase(id);
        return j;
    }

    Json Build(const Object& o, int depth) {
        if (o.kind == Object::Kind::String) {
            return o.text;
        }
        if (o.kind == Object::Kind::Array) {
            Json a = Json::array();
            for (const auto& v : o.values) {
                a.push_back(Of(v, depth + 1));
            }
            return a;
        }
        const ClassMeta& meta = g_.MetaOf(o);
        if (meta.memberNames.size() == 1 && meta.memberNames[0] == "value__") {
            return Of(o.values[0], depth + 1);
        }
        if (meta.system && meta.name.starts_with(kListPrefix)) {
            return List(o, meta, depth);
        }
        Json j = Json::object();
        // ordered_json keeps insertion order, so $class comes first and members follow in stream
        // order.
        j["$class"] = meta.name;
        for (std::size_t k = 0; k < o.values.size(); ++k) {
            j[meta.memberNames[k]] = Of(o.values[k], depth + 1);
        }
        return j;
    }

    Json List(const Object& o, const ClassMeta& meta, int depth) {
        const Value* items = nullptr;
        std::int64_t size = 0;
        for (std::size_t k = 0; k < o.values.size(); ++k) {
            if (meta.memberNames[k] == "_items") {
                items = &o.values[k];
            } else if (meta.memberNames[k] == "_size" && o.values[k].kind == Value::Kind::Int) {
                size = o.values[k].i;
            }
        }
        Json a = Json::array();
        if (items == nullptr || items->kind != Value::Kind::Ref) {
            return a;
        }
        const Object* array = g_.Find(items->ref);
        if (array == nullptr || array->kind != Object::Kind::Array) {
            throw Error("list without an item array");
        }
        // Stops at the shorter of the two, so a size beyond the array is cut here, where
        // BindContext::ListItems throws.
        for (std::int64_t k = 0; k < size && k < static_cast<std::int64_t>(array->values.size()); ++k) {
            a.push_back(Of(array->values[static_cast<std::size_t>(k)], depth + 1));
        }
        return a;
    }

    const Graph& g_;
    std::unordered_set<std::int32_t> open_;
};

}  // namespace

std::string ToJson(const Graph& graph, int indent) {
    JsonView view(graph);
    Json root = graph.rootId == 0 ? Json(nullptr) : view.Of(Value::Ref(graph.rootId), 0);
    // The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw.
    return root.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::nrbf

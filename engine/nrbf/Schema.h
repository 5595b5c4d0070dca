// Typed layer: each saved record class declares its schema once (class name, members in the
// order the format's usual producer writes them, member kinds), and the same schema drives
// binding a read graph to records and building a graph from records.
//
//   struct LevelData {
//       static const nrbf::ClassSchema<LevelData>& Schema();
//       static void Describe(nrbf::Fields<LevelData>& f) { f.Protected("_process", &LevelData::_process); ...
//       }
//   };
//   Schema(): static const auto s = nrbf::SchemaBuilder<LevelData>("LevelData", &Describe).Build();
//
// Supported field types: bool, int32, int64, float, double, Text, enums (with an ADL
// NrbfEnumName(E) giving the enum's class name), std::shared_ptr<R> and List<R> of records R.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/nrbf/Context.h"
#include "engine/nrbf/Error.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace engine::nrbf {

template <class T>
class ClassSchema;

template <class T>
concept Record = requires {
    { T::Schema() } -> std::same_as<const ClassSchema<T>&>;
};

template <class T>
using List = std::optional<std::vector<std::shared_ptr<T>>>;

// How one field type is declared, bound and emitted.
template <class F>
struct Codec;

template <>
struct Codec<bool> {
    static MemberType Type(EmitContext&) { return {BinaryType::Primitive, PrimitiveType::Boolean, {}, 0}; }
    static void Read(bool& f, const Value& v, BindContext& c) { f = c.Bool(v); }
    static Value Write(bool f, EmitContext&) { return Value::Bool(f); }
};

template <>
struct Codec<std::int32_t> {
    static MemberType Type(EmitContext&) { return {BinaryType::Primitive, PrimitiveType::Int32, {}, 0}; }
    static void Read(std::int32_t& f, const Value& v, BindContext& c) {
        f = static_cast<std::int32_t>(
            c.Integer(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
    static Value Write(std::int32_t f, EmitContext&) { return Value::Int(f, PrimitiveType::Int32); }
};

template <>
struct Codec<std::int64_t> {
    static MemberType Type(EmitContext&) { return {BinaryType::Primitive, PrimitiveType::Int64, {}, 0}; }
    static void Read(std::int64_t& f, const Value& v, BindContext& c) {
        f = c.Integer(v, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    }
    static Value Write(std::int64_t f, EmitContext&) { return Value::Int(f, PrimitiveType::Int64); }
};

template <>
struct Codec<float> {
    static MemberType Type(EmitContext&) { return {BinaryType::Primitive, PrimitiveType::Single, {}, 0}; }
    static void Read(float& f, const Value& v, BindContext& c) { f = c.Single(v); }
    static Value Write(float f, EmitContext&) { return Value::Single(f); }
};

template <>
struct Codec<double> {
    static MemberType Type(EmitContext&) { return {BinaryType::Primitive, PrimitiveType::Double, {}, 0}; }
    static void Read(double& f, const Value& v, BindContext& c) { f = c.Double(v); }
    static Value Write(double f, EmitContext&) { return Value::Double(f); }
};

template <>
struct Codec<Text> {
    static MemberType Type(EmitContext&) { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
    static void Read(Text& f, const Value& v, BindContext& c) { f = c.String(v); }
    static Value Write(const Text& f, EmitContext& c) { return c.String(f); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static_assert(sizeof(E) == 4, "saved enums are 32-bit");
    static std::string_view Name() { return NrbfEnumName(E{}); }
    static MemberType Type(EmitContext& c) { return c.ClassType(Name()); }
    static void Read(E& f, const Value& v, BindContext& c) { f = static_cast<E>(c.Enum(v, Name())); }
    static Value Write(E f, EmitContext& c) { return c.Enum(Name(), static_cast<std::int32_t>(f)); }
};

template <Record R>
struct Codec<std::shared_ptr<R>> {
    static MemberType Type(EmitContext& c) { return c.ClassType(R::Schema().name()); }
    static void Read(std::shared_ptr<R>& f, const Value& v, BindContext& c) { f = R::Schema().Bind(v, c); }
    static Value Write(const std::shared_ptr<R>& f, EmitContext& c) { return R::Schema().Emit(f, c); }
};

template <Record R>
struct Codec<List<R>> {
    static MemberType Type(EmitContext& c) { return c.ListType(R::Schema().name()); }
    static void Read(List<R>& f, const Value& v, BindContext& c) {
        auto items = c.ListItems(v);
        if (!items) {
            f.reset();
            return;
        }
        std::vector<std::shared_ptr<R>> list;
        list.reserve(items->size());
        for (const auto& item : *items) {
            list.push_back(R::Schema().Bind(item, c));
        }
        f = std::move(list);
    }
    static Value Write(const List<R>& f, EmitContext& c) {
        if (!f) {
            return Value::Null();
        }
        std::vector<Value> items;
        items.reserve(EmitContext::ListCapacity(f->size()));  // filled up to it without a reallocation
        for (const auto& item : *f) {
            items.push_back(R::Schema().Emit(item, c));
        }
        return c.List(R::Schema().name(), std::move(items));
    }
};

enum class Access { Public, Protected, Private };

// One saved member of class T: its name in the stream and how it is declared, bound, emitted.
template <class T>
struct Member {
    std::string name;
    Access access = Access::Public;
    std::function<MemberType(EmitContext&)> type;
    std::function<void(T&, const Value&, BindContext&)> read;
    std::function<Value(const T&, EmitContext&)> write;

    // The same member seen from a derived class D.
    template <class D>
    Member<D> Lift(std::string newName) const {
        return Member<D>{std::move(newName), access, type,
                         [r = read](D& d, const Value& v, BindContext& c) { r(static_cast<T&>(d), v, c); },
                         [w = write](const D& d, EmitContext& c) { return w(static_cast<const T&>(d), c); }};
    }
};

// The fields a class declares itself, in declaration order.
template <class T>
class Fields {
public:
    template <class F>
    Fields& Public(std::string name, F T::*field) {
        return Add(std::move(name), Access::Public, field);
    }
    template <class F>
    Fields& Protected(std::string name, F T::*field) {
        return Add(std::move(name), Access::Protected, field);
    }
    template <class F>
    Fields& Private(std::string name, F T::*field) {
        return Add(std::move(name), Access::Private, field);
    }

    const std::vector<Member<T>>& members() const { return members_; }

private:
    template <class F>
    Fields& Add(std::string name, Access access, F T::*field) {
        members_.push_back(
            Member<T>{std::move(name), access, [](EmitContext& c) { return Codec<F>::Type(c); },
                      [field](T& t, const Value& v, BindContext& c) { Codec<F>::Read(t.*field, v, c); },
                      [field](const T& t, EmitContext& c) { return Codec<F>::Write(t.*field, c); }});
        return *this;
    }

    std::vector<Member<T>> members_;
};

template <class T>
class ClassSchema {
public:
    ClassSchema(std::string name, std::vector<Member<T>> members)
        : name_(std::move(name)), members_(std::move(members)) {
        for (const auto& m : members_) {
            names_.push_back(m.name);
        }
    }

    const std::string& name() const { return name_; }
    const std::vector<Member<T>>& members() const { return members_; }

    // A record from a member value: null for a null value; one record per stream object.
    std::shared_ptr<T> Bind(const Value& v, BindContext& c) const {
        if (v.IsNull()) {
            return nullptr;
        }
        const Object& o = c.Resolve(v);
        if (auto known = c.Recall(o, this)) {
            return std::static_pointer_cast<T>(known);
        }
        c.ExpectClass(o, name_);
        c.Enter(o.id);
        auto record = std::make_shared<T>();
        const auto& map = c.MemberMap(o.meta, this, names_);
        for (std::size_t k = 0; k < map.size(); ++k) {
            if (map[k] >= 0) {
                members_[static_cast<std::size_t>(map[k])].read(*record, o.values[k], c);
            }
        }
        c.Leave(o.id);
        c.Remember(o, this, record);
        return record;
    }

    // The member value for a record: a reference to its object, made once per record.
    Value Emit(const std::shared_ptr<T>& record, EmitContext& c) const {
        if (!record) {
            return Value::Null();
        }
        if (auto id = c.Seen(record.get())) {
            return Value::Ref(*id);
        }
        Object o;
        o.kind = Object::Kind::Class;
        o.id = c.NewId();
        c.See(record.get(), o.id);
        o.meta = c.Meta(this, [&] {
            ClassMeta meta;
            meta.name = name_;
            meta.libraryId = c.library();
            meta.memberNames.reserve(members_.size());
            meta.memberTypes.reserve(members_.size());
            for (const auto& m : members_) {
                meta.memberNames.push_back(m.name);
                meta.memberTypes.push_back(m.type(c));
            }
            return meta;
        });
        o.values.reserve(members_.size());
        for (const auto& m : members_) {
            o.values.push_back(m.write(*record, c));
        }
        return Value::Ref(c.Add(std::move(o)).id);
    }

private:
    std::string name_;
    std::vector<Member<T>> members_;
    std::vector<std::string> names_;
};

// Puts a class's members in the usual producer's order: the class's own fields, then the
// public and protected fields of its bases (nearest first), then the protected and private
// fields of its bases as "Base+field".
template <class T>
class SchemaBuilder {
public:
    SchemaBuilder(std::string className, void (*describe)(Fields<T>&)) : name_(std::move(className)) {
        Fields<T> own;
        describe(own);
        for (const auto& m : own.members()) {
            own_.push_back(m);
        }
    }

    template <class B>
    requires std::is_base_of_v<B, T> SchemaBuilder& Base(std::string baseName, void (*describe)(Fields<B>&)) {
        Fields<B> fields;
        describe(fields);
        for (const auto& m : fields.members()) {
            if (m.access != Access::Private) {
                visible_.push_back(m.template Lift<T>(m.name));
            }
            if (m.access != Access::Public) {
                prefixed_.push_back(m.template Lift<T>(baseName + "+" + m.name));
            }
        }
        return *this;
    }

    ClassSchema<T> Build() const {
        std::vector<Member<T>> all = own_;
        all.insert(all.end(), visible_.begin(), visible_.end());
        all.insert(all.end(), prefixed_.begin(), prefixed_.end());
        return ClassSchema<T>(name_, std::move(all));
    }

private:
    std::string name_;
    std::vector<Member<T>> own_, visible_, prefixed_;
};

// Assigns one saved member by its stream name, the way loading does: raw, no setter runs.
template <Record T, class F>
void AssignRaw(T& record, std::string_view member, const F& value) {
    EmitContext emit;
    Value v = Codec<F>::Write(value, emit);
    BindContext bind(emit.graph());
    for (const auto& m : T::Schema().members()) {
        if (m.name == member) {
            m.read(record, v, bind);
            return;
        }
    }
    throw Error("no member " + std::string(member) + " in " + T::Schema().name());
}

// Reads a stream whose root is a T; a null root gives nullptr. Throws nrbf::Error.
template <Record T>
std::shared_ptr<T> Deserialize(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    Graph graph = ReadGraph(bytes, limits);
    if (graph.rootId == 0) {
        return nullptr;
    }
    BindContext c(graph);
    return T::Schema().Bind(Value::Ref(graph.rootId), c);
}

// The graph of a record tree; raw fields only.
template <Record T>
Graph ToGraph(const std::shared_ptr<T>& root, std::string_view library = kDefaultLibrary) {
    EmitContext c(library);
    Value v = T::Schema().Emit(root, c);
    c.graph().rootId = v.IsNull() ? 0 : v.ref;
    return std::move(c.graph());
}

template <Record T>
std::vector<std::uint8_t> Serialize(const std::shared_ptr<T>& root,
                                    std::string_view library = kDefaultLibrary) {
    return WriteGraph(ToGraph(root, library));
}

}  // namespace engine::nrbf

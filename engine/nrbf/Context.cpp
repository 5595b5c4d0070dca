/*
 * Converts between a Graph of serialised objects and typed records, in both directions.
 * BindContext reads: it checks values, follows references, maps stream fields to schema fields and
 * remembers the record built for each object, throwing Error when the data does not fit.
 * EmitContext writes: it appends objects to its own Graph and reuses class descriptions, equal
 * strings and empty list arrays. Schemas are opaque pointers, compared by address.
 */
#include "engine/nrbf/Context.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/nrbf/Error.h"

namespace engine::nrbf {
namespace {

// "Base.GameConfig" and "GameConfig" name the same class.
std::string_view BareClass(std::string_view name) {
    auto dot = name.rfind('.');
    // The result is a view into the argument, so the name's storage must outlive it.
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// "UserDataBase+_isNew" and "_isNew" name the same field.
std::string_view BareMember(std::string_view name) {
    auto plus = name.rfind('+');
    return plus == std::string_view::npos ? name : name.substr(plus + 1);
}

// Finds a field's value through its position: values run parallel to the class's memberNames. Just
// the stream name is stripped, so the name passed in must already be bare. The first match wins,
// and null means the class has no such field.
const Value* MemberNamed(const Graph& g, const Object& o, std::string_view name) {
    const ClassMeta& meta = g.MetaOf(o);
    for (std::size_t k = 0; k < meta.memberNames.size(); ++k) {
        if (BareMember(meta.memberNames[k]) == name) {
            return &o.values[k];
        }
    }
    return nullptr;
}

}  // namespace

// Slots are sized here, one per object and one per class description, so the graph must not grow
// while this context is in use.
BindContext::BindContext(const Graph& graph)
    : graph_(graph), bound_(graph.objects.size()), metaMaps_(graph.metas.size()) {}

// Follows a reference to its object. A null value is not a reference and is refused, so callers
// that accept null, such as String and ListItems, test for it first.
const Object& BindContext::Resolve(const Value& v) const {
    if (v.kind != Value::Kind::Ref) {
        throw Error("expected an object");
    }
    const Object* o = graph_.Find(v.ref);
    if (o == nullptr) {
        throw Error("dangling reference to id " + std::to_string(v.ref));
    }
    return *o;
}

bool BindContext::Bool(const Value& v) const {
    if (v.kind != Value::Kind::Bool) {
        throw Error("expected a boolean");
    }
    return v.b;
}

// Accepts either signedness as long as the value fits the range; max must not be negative, because
// the unsigned branch casts it.
std::int64_t BindContext::Integer(const Value& v, std::int64_t min, std::int64_t max) const {
    if (v.kind == Value::Kind::Int && v.i >= min && v.i <= max) {
        return v.i;
    }
    // Compared as unsigned, so a huge value cannot turn negative first: with a max of 2147483647,
    // 3000000000 is refused.
    if (v.kind == Value::Kind::UInt && v.u <= static_cast<std::uint64_t>(max)) {
        return static_cast<std::int64_t>(v.u);
    }
    throw Error(v.kind == Value::Kind::Int || v.kind == Value::Kind::UInt ? "integer out of range"
                                                                          : "expected an integer");
}

// A double is accepted too and narrowed, which can lose precision.
float BindContext::Single(const Value& v) const {
    if (v.kind == Value::Kind::Single) {
        return v.f;
    }
    if (v.kind == Value::Kind::Double) {
        return static_cast<float>(v.d);
    }
    throw Error("expected a single");
}

double BindContext::Double(const Value& v) const {
    if (v.kind == Value::Kind::Double) {
        return v.d;
    }
    if (v.kind == Value::Kind::Single) {
        return v.f;
    }
    throw Error("expected a double");
}

// Text arrives in three forms: null, an index into the graph's text table, or a reference to a
// string object. Null gives no value, which differs from an empty string.
Text BindContext::String(const Value& v) const {
    if (v.kind == Value::Kind::Null) {
        return std::nullopt;
    }
    // An index beyond the table falls through to Resolve, which throws because the value is not a
    // reference.
    if (v.kind == Value::Kind::Text && v.type == PrimitiveType::String && v.text < graph_.texts.size()) {
        return graph_.texts[v.text];
    }
    const Object& o = Resolve(v);
    if (o.kind != Object::Kind::String) {
        throw Error("expected a string");
    }
    return o.text;
}

// Takes a bare number or an object of the enum's class that wraps the number in its value__ field.
// Both go through the 32-bit range check, so the casts lose nothing.
std::int32_t BindContext::Enum(const Value& v, std::string_view enumName) const {
    if (v.kind == Value::Kind::Int || v.kind == Value::Kind::UInt) {
        return static_cast<std::int32_t>(
            Integer(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
    const Object& o = Resolve(v);
    ExpectClass(o, enumName);
    const Value* inner = MemberNamed(graph_, o, "value__");
    if (inner == nullptr) {
        throw Error("enum " + std::string(enumName) + " without value__");
    }
    return static_cast<std::int32_t>(
        Integer(*inner, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Returns a view of the list's used items without copying, so it is valid while the graph's array
// is. A null list gives no value, while an empty one gives an empty span.
std::optional<std::span<const Value>> BindContext::ListItems(const Value& v) const {
    if (v.kind == Value::Kind::Null) {
        return std::nullopt;
    }
    const Object& o = Resolve(v);
    // Matched by prefix, because the full name goes on with the element type in brackets.
    if (o.kind != Object::Kind::Class || !graph_.MetaOf(o).name.starts_with(kListClass)) {
        throw Error("expected a list");
    }
    const Value* items = MemberNamed(graph_, o, "_items");
    const Value* size = MemberNamed(graph_, o, "_size");
    if (items == nullptr || size == nullptr) {
        throw Error("list without _items or _size");
    }
    // The lower bound of 0 keeps the later cast to size_t from turning a negative size into a huge
    // one.
    std::int64_t n = Integer(*size, 0, std::numeric_limits<std::int32_t>::max());
    if (items->kind == Value::Kind::Null) {
        if (n != 0) {
            throw Error("list size beyond its items");
        }
        return std::span<const Value>();
    }
    const Object& array = Resolve(*items);
    if (array.kind != Object::Kind::Array) {
        throw Error("list items are not an array");
    }
    // The array may be longer than the list, since it includes spare capacity: 8 slots with _size
    // 5 yield 5 items. A shorter array would make the span run past its end.
    if (static_cast<std::size_t>(n) > array.values.size()) {
        throw Error("list size beyond its items");
    }
    return std::span<const Value>(array.values.data(), static_cast<std::size_t>(n));
}

void BindContext::ExpectClass(const Object& o, std::string_view className) const {
    if (o.kind != Object::Kind::Class) {
        throw Error("expected a " + std::string(className) + " record");
    }
    const ClassMeta& meta = graph_.MetaOf(o);
    // A system class is refused even when its bare name matches.
    if (meta.system || BareClass(meta.name) != className) {
        throw Error("expected class " + std::string(className) + ", found " + meta.name);
    }
}

// Gives, for each stream field, the index of its schema field, or -1 when the schema has none.
std::vector<int> BindContext::BuildMemberMap(std::uint32_t meta,
                                             const std::vector<std::string>& names) const {
    const auto& streamNames = graph_.metas[meta].memberNames;
    std::vector<int> map(streamNames.size(), -1);
    for (std::size_t k = 0; k < streamNames.size(); ++k) {
        // Exact names go first so that a qualified field finds its own entry. For the stream name
        // "Base+_id" and the schema names "_id" and "Base+_id", this pass picks 1, where the bare
        // comparison below would stop at 0.
        for (std::size_t s = 0; s < names.size(); ++s) {
            if (names[s] == streamNames[k]) {
                map[k] = static_cast<int>(s);
                break;
            }
        }
        if (map[k] >= 0) {
            continue;
        }
        for (std::size_t s = 0; s < names.size(); ++s) {
            if (BareMember(names[s]) == BareMember(streamNames[k])) {
                map[k] = static_cast<int>(s);
                break;
            }
        }
    }
    return map;
}

// Caches the maps on two levels. The first schema used with a class gets a directly indexed slot,
// and further schemas for that class go to the keyed maps_. A null schema marks a free slot, so
// callers must pass a non-null one.
const std::vector<int>& BindContext::MemberMap(std::uint32_t meta, const void* schema,
                                               const std::vector<std::string>& names) {
    MetaMap& first = metaMaps_.at(meta);
    if (first.schema == nullptr) {
        // Built before the schema is stored, so an exception here leaves the slot marked as free.
        first.map = BuildMemberMap(meta, names);
        first.schema = schema;
    }
    if (first.schema == schema) {
        return first.map;
    }
    auto key = std::make_pair(meta, schema);
    auto found = maps_.find(key);
    if (found != maps_.end()) {
        return found->second;
    }
    return maps_.emplace(key, BuildMemberMap(meta, names)).first->second;
}

// Returns the record already built for this object, or null when there is none, so shared
// references lead to one shared record.
std::shared_ptr<void> BindContext::Recall(const Object& o, const void* schema) const {
    const Bound& found = bound_.at(graph_.PositionOf(o));
    if (found.schema == nullptr) {
        return nullptr;
    }
    // The stored pointer is untyped; handing it to a caller that expects another schema would let
    // it be cast to the wrong type.
    if (found.schema != schema) {
        throw Error("object " + std::to_string(o.id) + " used as two record types");
    }
    return found.object;
}

// The first record stays: a later call for the same object changes nothing. The schema must be
// non-null, or the slot would still look empty.
void BindContext::Remember(const Object& o, const void* schema, std::shared_ptr<void> object) {
    Bound& slot = bound_.at(graph_.PositionOf(o));
    if (slot.schema == nullptr) {
        slot = Bound{schema, std::move(object)};
    }
}

// Marks a record as being read, on a stack of open ids. If 5 contains 7 and 7 contains 5, the
// second Enter(5) throws instead of recursing forever. The depth limit protects the call stack
// from long chains without a cycle and keeps the linear search short.
void BindContext::Enter(std::int32_t id) {
    constexpr std::size_t kMaxDepth = 128;
    if (std::find(open_.begin(), open_.end(), id) != open_.end()) {
        throw Error("record " + std::to_string(id) + " contains itself");
    }
    open_.push_back(id);
    if (open_.size() > kMaxDepth) {
        throw Error("records nested too deep");
    }
}

// Searches from the innermost record outwards; an id that is not open is ignored.
void BindContext::Leave(std::int32_t id) {
    auto found = std::find(open_.rbegin(), open_.rend(), id);
    if (found != open_.rend()) {
        // erase needs a forward iterator, and base() points one element past its reverse iterator,
        // hence the extra step. With 3, 7, 9 open, leaving 9 erases the last element.
        open_.erase(std::next(found).base());
    }
}

EmitContext::EmitContext(std::string_view library) : library_(library) {
    graph_.libraries.emplace(1, library_);
    graph_.Reserve(1024);
}

// Identity is the address, so emitted objects must stay alive while the graph is built; a reused
// address would return another object's id.
std::optional<std::int32_t> EmitContext::Seen(const void* object) const {
    auto found = seen_.find(object);
    if (found == seen_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::uint32_t EmitContext::AddMeta(const void* schema, ClassMeta meta) {
    // Taken before the push, so it is the position the new entry will have.
    auto index = static_cast<std::uint32_t>(graph_.metas.size());
    graph_.metas.push_back(std::move(meta));
    metas_.emplace(schema, index);
    return index;
}

// Equal texts share one string object, and later uses refer to its id. An absent text becomes
// null, but an empty one gets an object.
Value EmitContext::String(const Text& text) {
    if (!text) {
        return Value::Null();
    }
    auto found = strings_.find(*text);
    if (found != strings_.end()) {
        return Value::Ref(found->second);
    }
    Object o;
    o.kind = Object::Kind::String;
    o.id = NewId();
    o.text = *text;
    strings_.emplace(*text, o.id);
    return Value::Ref(Add(std::move(o)).id);
}

// Writes the number as a value-type object with the single field value__, the form
// BindContext::Enum unwraps. The class description is shared by all values of one enum, while each
// call adds a new object.
Value EmitContext::Enum(std::string_view enumName, std::int32_t value) {
    auto found = enumMetas_.find(enumName);
    std::uint32_t meta;
    if (found != enumMetas_.end()) {
        meta = found->second;
    } else {
        ClassMeta m;
        m.name = std::string(enumName);
        m.libraryId = library();
        m.memberNames = {"value__"};
        m.memberTypes = {MemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0}};
        meta = static_cast<std::uint32_t>(graph_.metas.size());
        graph_.metas.push_back(std::move(m));
        enumMetas_.emplace(std::string(enumName), meta);
    }
    Object o;
    o.kind = Object::Kind::Class;
    o.id = NewId();
    o.meta = meta;
    o.valueType = true;
    o.values = {Value::Int(value)};
    return Value::Ref(Add(std::move(o)).id);
}

std::string EmitContext::ListName(std::string_view elementClass) const {
    std::string name;
    // The 6 counts the added punctuation: two opening brackets, a comma with its space, and two
    // closing brackets.
    name.reserve(kListClass.size() + elementClass.size() + library_.size() + 6);
    name.append(kListClass).append("[[").append(elementClass).append(", ").append(library_).append("]]");
    return name;
}

MemberType EmitContext::ClassType(std::string_view className) const {
    return MemberType{BinaryType::Class, PrimitiveType::None, std::string(className), library()};
}

// The list class belongs to the system, so its library id is 0; the element's library is named
// inside the brackets.
MemberType EmitContext::ListType(std::string_view elementClass) const {
    return MemberType{BinaryType::SystemClass, PrimitiveType::None, ListName(elementClass), 0};
}

// Rounds up to a power of two, at least 4, as a .NET list grows by doubling: 0 stays 0, 3 gives 4,
// 5 gives 8 and 9 gives 16.
std::size_t EmitContext::ListCapacity(std::size_t size) {
    return size == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(size));
}

EmitContext::ListKind& EmitContext::ListKindOf(std::string_view elementClass) {
    auto found = lists_.find(elementClass);
    if (found != lists_.end()) {
        return found->second;
    }
    ClassMeta m;
    m.name = ListName(elementClass);
    m.system = true;
    m.memberNames = {"_items", "_size", "_version"};
    m.memberTypes = {ClassType(std::string(elementClass) + "[]"),
                     MemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
                     MemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0}};
    // The 0 means that no empty array has been emitted for this element type yet.
    ListKind kind{static_cast<std::uint32_t>(graph_.metas.size()), 0};
    graph_.metas.push_back(std::move(m));
    return lists_.emplace(std::string(elementClass), kind).first->second;
}

// Emits two objects, the list and its backing array. The list draws its id first, although the
// array is added to the graph before it.
Value EmitContext::List(std::string_view elementClass, std::vector<Value> items) {
    ListKind& kind = ListKindOf(elementClass);
    Object list;
    list.kind = Object::Kind::Class;
    list.id = NewId();
    list.meta = kind.meta;
    // Read before items is moved away and padded, since the array's length no longer tells how
    // many items are real.
    const auto size = static_cast<std::int32_t>(items.size());
    std::int32_t arrayId = 0;
    if (size == 0 && kind.emptyArray != 0) {
        arrayId = kind.emptyArray;  // empty lists of one element type share one empty array
    } else {
        const std::size_t capacity = ListCapacity(items.size());
        Object array;
        array.kind = Object::Kind::Array;
        array.id = NewId();
        array.lengths = {static_cast<std::int32_t>(capacity)};
        array.elementType = ClassType(elementClass);
        array.values = std::move(items);
        // Spare slots are filled with nulls: 5 items get 3 of them, and _size tells a reader to
        // stop after the fifth.
        array.values.resize(capacity, Value::Null());
        arrayId = Add(std::move(array)).id;
        if (size == 0) {
            kind.emptyArray = arrayId;
        }
    }
    // The last field, _version, also gets the size, the count a .NET list reaches after that many
    // Add calls.
    list.values = {Value::Ref(arrayId), Value::Int(size), Value::Int(size)};
    return Value::Ref(Add(std::move(list)).id);
}

}  // namespace engine::nrbf

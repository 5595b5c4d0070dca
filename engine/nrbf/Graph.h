// The object graph of one MS-NRBF stream, independent of any record type: what the reader
// produces and the writer consumes. Objects refer to each other by stream id.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/nrbf/Format.h"

namespace engine::nrbf {

// How a class member or an array element is declared.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::int32_t libraryId = 0;                     // Class

    bool operator==(const MemberType&) const = default;
};

struct ClassMeta {
    std::string name;
    std::int32_t libraryId = 0;  // 0 for system classes
    bool system = false;
    bool typed = true;  // members declared with their types
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when untyped
};

// A member value or array element: a primitive, a null or a reference to an object.
struct Value {
    enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Single, Double, Text, Ref };

    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;  // the stream's primitive type
    union {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        float f;
        double d;
        std::int32_t ref;
        std::uint32_t text;  // index into Graph::texts (Decimal and String primitives)
    };

    Value() : i(0) {}
    static Value Null() { return {}; }
    static Value Bool(bool v);
    static Value Int(std::int64_t v, PrimitiveType t = PrimitiveType::Int32);
    static Value UInt(std::uint64_t v, PrimitiveType t);
    static Value Single(float v);
    static Value Double(double v);
    static Value Ref(std::int32_t id);
    bool IsNull() const { return kind == Kind::Null; }
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    enum class ArrayForm : std::uint8_t { Binary, SinglePrimitive, SingleObject, SingleString };

    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::uint32_t meta = 0;     // Class: index into Graph::metas
    bool valueType = false;     // Class: written inline where it is referenced (boxed enums, structs)
    std::string text;           // String
    std::vector<Value> values;  // Class: members in meta order; Array: elements
    ArrayForm arrayForm = ArrayForm::Binary;
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;      // Array: one per rank
    std::vector<std::int32_t> lowerBounds;  // Array: offset types only
    MemberType elementType;                 // Array
};

// Object ids to positions in Graph::objects: open addressing in one array, so that adding an
// object allocates nothing of its own. Id 0 (never an object's) marks a free slot.
class IdIndex {
public:
    void Reserve(std::size_t count);
    // False when the id is there already.
    bool Insert(std::int32_t id, std::uint32_t position);
    // The id's position, or kNone.
    std::uint32_t Find(std::int32_t id) const;
    static constexpr std::uint32_t kNone = ~0u;

private:
    struct Slot {
        std::int32_t id = 0;
        std::uint32_t position = 0;
    };
    std::size_t Home(std::int32_t id) const;
    // The slot probed after k, wrapping at the end.
    std::size_t Next(std::size_t k) const { return (k + 1) & (slots_.size() - 1); }
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots_;  // a power of two long, at most half used
    std::size_t used_ = 0;
};

struct Graph {
    std::int32_t rootId = 0;  // 0: null root
    std::map<std::int32_t, std::string> libraries;
    std::vector<ClassMeta> metas;
    std::vector<Object> objects;
    std::vector<std::string> texts;

    // Adds an object; throws on a duplicate or zero id.
    Object& Add(Object object);
    void Reserve(std::size_t objectCount);
    const Object* Find(std::int32_t id) const;
    Object* Find(std::int32_t id);
    const ClassMeta& MetaOf(const Object& object) const { return metas[object.meta]; }
    // Where an object of this graph stands in `objects`.
    std::size_t PositionOf(const Object& object) const {
        return static_cast<std::size_t>(&object - objects.data());
    }

private:
    IdIndex index_;
};

}  // namespace engine::nrbf

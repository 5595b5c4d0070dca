/*
 * Parses a serialized stream in one forward pass into a Graph, throwing Error on input it refuses.
 * StreamReader::Read checks the header, then takes library and object records until the end
 * marker. Class and array records pull in their members and elements through ReadValueRecord,
 * which goes back into ReadObjectRecord for a record nested in place, so the graph stays flat: a
 * nested object is added on its own and its holder keeps a reference. Class descriptions must come
 * before the records that reuse them, while object references may point forward, so Validate
 * checks those at the end.
 */
#include "engine/nrbf/Reader.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/nrbf/Error.h"

namespace engine::nrbf {
namespace {

// Bounds-checked little-endian cursor over the input.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - pos_; }

    // Compares with what is left instead of adding n to pos_, so a huge n cannot overflow the sum.
    void Need(std::size_t n) const {
        if (n > Remaining()) {
            throw Error("truncated stream at offset " + std::to_string(pos_));
        }
    }

    std::uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }

    // Puts the value together byte by byte, so the result does not depend on the host's byte
    // order: bytes 01 02 give 0x0201, or 513. The bits are then reinterpreted at T's own width,
    // which also covers signed and floating types.
    template <class T>
    T Fixed() {
        Need(sizeof(T));
        std::uint64_t v = 0;
        for (std::size_t k = 0; k < sizeof(T); ++k) {
            v |= std::uint64_t{bytes_[pos_ + k]} << (8 * k);
        }
        pos_ += sizeof(T);
        if constexpr (sizeof(T) == 4) {
            return std::bit_cast<T>(static_cast<std::uint32_t>(v));
        } else if constexpr (sizeof(T) == 8) {
            return std::bit_cast<T>(v);
        } else if constexpr (sizeof(T) == 2) {
            return std::bit_cast<T>(static_cast<std::uint16_t>(v));
        } else {
            return std::bit_cast<T>(static_cast<std::uint8_t>(v));
        }
    }

    std::int32_t I32() { return Fixed<std::int32_t>(); }

    // A count that must be >= 0 and describe no more items (of at least minBytes each) than remain.
    std::int32_t Count(const char* what, std::size_t minBytes) {
        std::int32_t n = I32();
        if (n < 0) {
            throw Error(std::string("negative ") + what);
        }
        // With 39 bytes left and 4 bytes per item at most 9 items fit, so a count of 10 is refused
        // before anything is allocated for it. A minBytes of 0 turns this test off, for counts
        // that a short null run may cover.
        if (minBytes > 0 && static_cast<std::size_t>(n) > Remaining() / minBytes) {
            throw Error(std::string(what) + " " + std::to_string(n) + " exceeds the input");
        }
        return n;
    }

    // Length-prefixed UTF-8 string: 7-bit encoded length of at most 5 bytes.
    std::string String() {
        std::uint32_t length = 0;
        for (int k = 0;; ++k) {
            if (k == 5) {
                throw Error("bad string length");
            }
            std::uint8_t b = U8();
            // The fifth byte lands at bit 28, so just its low three bits fit in a non-negative
            // 32-bit length; a continuation bit here is refused by the same mask.
            if (k == 4 && (b & 0xF8) != 0) {
                throw Error("bad string length");
            }
            // The low group comes first: bytes AC 02 give 0x2C + (2 << 7) = 300.
            length |= std::uint32_t{b & 0x7Fu} << (7 * k);
            if ((b & 0x80) == 0) {
                break;
            }
        }
        if (length > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
            throw Error("string length out of range");
        }
        Need(length);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return s;
    }

private:
    // A view of the caller's bytes, which must outlive the cursor; pos_ never passes its end, so
    // Remaining cannot wrap.
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Tests a raw byte before it is cast to PrimitiveType; 4 is a gap in the codes. Null and String
// pass here, so callers that cannot take them refuse them separately.
bool ValidPrimitive(std::uint8_t t) {
    return (t >= 1 && t <= 18 && t != 4);
}

// The least input one value can take, used to check an array's length before reserving memory.
// Char, Decimal and String vary in length and count as one byte; the default covers the 64-bit
// types.
std::size_t MinPrimitiveBytes(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
        case PrimitiveType::String:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Null:
            return 0;
        default:
            return 8;
    }
}

class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : in_(bytes), limits_(limits) {}

    Graph Read() {
        // A first guess at the object count, one per 16 bytes, so 1600 bytes reserve room for 100.
        // The cap of 65536 keeps a large input from claiming much memory up front; more objects
        // than that still fit, as the storage grows.
        graph_.Reserve(std::min<std::size_t>(in_.Remaining() / 16, 1u << 16));
        if (in_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            throw Error("missing stream header");
        }
        graph_.rootId = in_.I32();
        in_.I32();  // header id
        std::int32_t major = in_.I32();
        std::int32_t minor = in_.I32();
        if (major != 1 || minor != 0) {
            throw Error("unsupported format version");
        }
        for (;;) {
            auto type = in_.U8();
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
                break;
            }
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            // Depth 0 marks a record that stands by itself. A return of 0 means a type that
            // defines no object, such as a reference or a null, which has no place at this level.
            if (!ReadObjectRecord(type, 0)) {
                throw Error("unexpected top-level record " + std::to_string(type));
            }
        }
        // Has to wait for the end marker, since a reference may name an object defined later in
        // the stream.
        Validate();
        // Moving a member out leaves the reader spent, so Read is good for one call.
        return std::move(graph_);
    }

private:
    void ReadLibrary() {
        std::int32_t id = in_.I32();
        std::string name = in_.String();
        if (!graph_.libraries.emplace(id, std::move(name)).second) {
            throw Error("duplicate library id " + std::to_string(id));
        }
    }

    // Reads a record that defines an object (class, string, array) and adds it to the graph.
    // Returns the object's id, or 0 when the record type is not an object record.
    std::int32_t ReadObjectRecord(std::uint8_t type, std::size_t depth) {
        // Nested records recurse on the call stack, and they all come back through here, so this
        // one test bounds the recursion. With a maxDepth of 2, depths 0, 1 and 2 pass and 3
        // throws.
        if (depth > limits_.maxDepth) {
            throw Error("records nested too deep");
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
                return ReadClassWithId(depth);
            case RecordType::SystemClassWithMembers:
                return ReadClass(depth, true, false);
            case RecordType::ClassWithMembers:
                return ReadClass(depth, false, false);
            case RecordType::SystemClassWithMembersAndTypes:
                return ReadClass(depth, true, true);
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(depth, false, true);
            case RecordType::BinaryObjectString: {
                Object o;
                o.kind = Object::Kind::String;
                o.id = in_.I32();
                o.text = in_.String();
                return graph_.Add(std::move(o)).id;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive:
                return ReadArraySingle(depth, Object::ArrayForm::SinglePrimitive);
            case RecordType::ArraySingleObject:
                return ReadArraySingle(depth, Object::ArrayForm::SingleObject);
            case RecordType::ArraySingleString:
                return ReadArraySingle(depth, Object::ArrayForm::SingleString);
            default:
                // Cannot be mistaken for an object's id, because Graph::Add refuses id 0.
                return 0;
        }
    }

    // Reads what follows a binary type code: a primitive code, a class name, or a class name and
    // library id. The other kinds carry nothing more, and no byte is consumed for them.
    MemberType ReadMemberTypeInfo(BinaryType binary) {
        MemberType t;
        t.binary = binary;
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                auto p = in_.U8();
                if (!ValidPrimitive(p) || p == static_cast<std::uint8_t>(PrimitiveType::Null) ||
                    p == static_cast<std::uint8_t>(PrimitiveType::String)) {
                    throw Error("bad primitive type " + std::to_string(p));
                }
                t.primitive = static_cast<PrimitiveType>(p);
                break;
            }
            case BinaryType::SystemClass:
                t.className = in_.String();
                break;
            case BinaryType::Class:
                t.className = in_.String();
                t.libraryId = in_.I32();
                break;
            default:
                break;
        }
        return t;
    }

    BinaryType ReadBinaryType() {
        auto b = in_.U8();
        if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            throw Error("bad binary type " + std::to_string(b));
        }
        return static_cast<BinaryType>(b);
    }

    // Reads a record that brings its own class description, then the object's members. The fields
    // are taken strictly in stream order: id, name, member names, types if typed, and the library
    // id if it is not a system class.
    std::int32_t ReadClass(std::size_t depth, bool system, bool typed) {
        ClassMeta meta;
        meta.system = system;
        meta.typed = typed;
        Object o;
        o.kind = Object::Kind::Class;
        o.id = in_.I32();
        meta.name = in_.String();
        // A member name takes at least its length byte, hence the minimum of 1.
        std::int32_t count = in_.Count("member count", 1);
        meta.memberNames.reserve(count);
        for (std::int32_t k = 0; k < count; ++k) {
            meta.memberNames.push_back(in_.String());
        }
        if (typed) {
            meta.memberTypes.resize(count);
            // The stream lists the type codes of all members first and their extra data after
            // that, so the two loops cannot be merged.
            for (MemberType& t : meta.memberTypes) {
                t.binary = ReadBinaryType();
            }
            for (MemberType& t : meta.memberTypes) {
                t = ReadMemberTypeInfo(t.binary);
            }
        }
        if (!system) {
            meta.libraryId = in_.I32();
        }
        // Registered before the members are read, so that a member nested in this object can
        // already reuse the class by this id. The index is the position the description is about
        // to take, so the push_back must follow both uses of the size.
        if (!metaById_.emplace(o.id, static_cast<std::uint32_t>(graph_.metas.size())).second) {
            throw Error("duplicate object id " + std::to_string(o.id));
        }
        o.meta = static_cast<std::uint32_t>(graph_.metas.size());
        graph_.metas.push_back(std::move(meta));
        o.valueType = depth > 0;  // written inline: a boxed value
        // The object joins the graph after its members, so nested objects stand before their
        // holder in `objects`. Position there is not the order in which records begin.
        ReadMembers(o, depth);
        return graph_.Add(std::move(o)).id;
    }

    // Reads an object that borrows the description of an earlier class record. The metadata id is
    // the object id of that record; the id of another borrowing object is not accepted, since
    // ReadClass alone fills metaById_.
    std::int32_t ReadClassWithId(std::size_t depth) {
        Object o;
        o.kind = Object::Kind::Class;
        o.id = in_.I32();
        std::int32_t metadataId = in_.I32();
        auto it = metaById_.find(metadataId);
        if (it == metaById_.end()) {
            throw Error("class metadata id " + std::to_string(metadataId) + " not defined before use");
        }
        o.meta = it->second;
        o.valueType = depth > 0;
        ReadMembers(o, depth);
        return graph_.Add(std::move(o)).id;
    }

    void ReadMembers(Object& o, std::size_t depth) {
        // Copy what is needed: reading nested records may grow graph_.metas.
        const std::uint32_t metaIndex = o.meta;
        // The count comes from the description, as the record itself holds no member count.
        const std::size_t count = graph_.metas[metaIndex].memberNames.size();
        const bool typed = graph_.metas[metaIndex].typed;
        o.values.reserve(count);
        for (std::size_t k = 0; k < count; ++k) {
            if (typed) {
                // Only the two small fields: the type's class name is not needed here.
                const MemberType& t = graph_.metas[metaIndex].memberTypes[k];
                // Values of a primitive type stand bare in the stream, without a record type byte.
                // Other members, and all members of an untyped class, come as full records. The
                // reference t is fetched anew for each member because a nested class may have
                // moved the vector.
                if (t.binary == BinaryType::Primitive) {
                    o.values.push_back(ReadPrimitive(t.primitive));
                    continue;
                }
            }
            // The null pointer refuses null runs, so one record yields exactly one member and the
            // values stay lined up with memberNames.
            o.values.push_back(ReadValueRecord(depth + 1, nullptr));
        }
    }

    // Widens integers to 64 bits but keeps t in the value, so the declared width and signedness
    // are not lost. TimeSpan and DateTime stay raw 64-bit numbers.
    Value ReadPrimitive(PrimitiveType t) {
        switch (t) {
            case PrimitiveType::Boolean: {
                auto b = in_.U8();
                if (b > 1) {
                    throw Error("bad boolean");
                }
                return Value::Bool(b != 0);
            }
            case PrimitiveType::Byte:
                return Value::UInt(in_.U8(), t);
            case PrimitiveType::SByte:
                return Value::Int(in_.Fixed<std::int8_t>(), t);
            case PrimitiveType::Int16:
                return Value::Int(in_.Fixed<std::int16_t>(), t);
            case PrimitiveType::UInt16:
                return Value::UInt(in_.Fixed<std::uint16_t>(), t);
            case PrimitiveType::Int32:
                return Value::Int(in_.Fixed<std::int32_t>(), t);
            case PrimitiveType::UInt32:
                return Value::UInt(in_.Fixed<std::uint32_t>(), t);
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return Value::Int(in_.Fixed<std::int64_t>(), t);
            case PrimitiveType::UInt64:
                return Value::UInt(in_.Fixed<std::uint64_t>(), t);
            case PrimitiveType::Single:
                return Value::Single(in_.Fixed<float>());
            case PrimitiveType::Double:
                return Value::Double(in_.Fixed<double>());
            case PrimitiveType::Char:
                return ReadChar();
            case PrimitiveType::Decimal:
            case PrimitiveType::String: {
                Value v;
                v.kind = Value::Kind::Text;
                v.type = t;
                // The text lives in the graph and the value holds its index, since Value's union
                // has no room for a string. The index is taken before the push_back, when the size
                // is still the new text's position.
                v.text = static_cast<std::uint32_t>(graph_.texts.size());
                graph_.texts.push_back(in_.String());
                return v;
            }
            case PrimitiveType::Null:
                return Value::Null();
            default:
                throw Error("bad primitive type");
        }
    }

    // One UTF-8 encoded character.
    Value ReadChar() {
        std::uint8_t lead = in_.U8();
        // The lead byte's high bits tell how many continuation bytes follow; a byte that is itself
        // a continuation, such as 0x80, matches no pattern and gives -1.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0) {
            throw Error("bad char");
        }
        // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three more bytes. Bytes C3 A9 give 3, then (3 << 6) | 0x29 = 233.
        std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 0; k < extra; ++k) {
            std::uint8_t b = in_.U8();
            if ((b & 0xC0) != 0x80) {
                throw Error("bad char");
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        return Value::UInt(cp, PrimitiveType::Char);
    }

    // A member value or array element written as a record. nullsLeft, for array elements,
    // receives the number of further nulls of a null run (null runs are refused elsewhere).
    Value ReadValueRecord(std::size_t depth, std::size_t* nullsLeft) {
        // Loops because library records may stand in front of the value; they are stored and the
        // next record is tried.
        for (;;) {
            auto type = in_.U8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::ObjectNull:
                    return Value::Null();
                case RecordType::MemberReference: {
                    std::int32_t id = in_.I32();
                    if (id == 0) {
                        throw Error("reference to id 0");
                    }
                    // The target is not looked up here, as it may not have been read yet.
                    return Value::Ref(id);
                }
                case RecordType::MemberPrimitiveTyped: {
                    auto p = in_.U8();
                    // String is accepted here, unlike in a declared member type.
                    if (!ValidPrimitive(p) || p == static_cast<std::uint8_t>(PrimitiveType::Null)) {
                        throw Error("bad primitive type " + std::to_string(p));
                    }
                    return ReadPrimitive(static_cast<PrimitiveType>(p));
                }
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (nullsLeft == nullptr) {
                        throw Error("null run outside an array");
                    }
                    // The two forms differ in the width of their count: one byte, or a 32-bit
                    // integer. The latter is not held against the remaining input, because a run
                    // of any length takes no further bytes; ReadElements checks it against the
                    // array.
                    std::size_t n = type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                        ? in_.U8()
                                        : static_cast<std::size_t>(in_.Count("null run", 0));
                    if (n == 0) {
                        throw Error("empty null run");
                    }
                    *nullsLeft = n - 1;
                    // This null is the first of the run, so the caller is told of one fewer: a run
                    // of 3 leaves 2.
                    return Value::Null();
                }
                default: {
                    // An object defined in place goes into the graph, and its holder gets the same
                    // kind of reference as for an object defined elsewhere.
                    std::int32_t id = ReadObjectRecord(type, depth);
                    if (id == 0) {
                        throw Error("unexpected record " + std::to_string(type) + " in a value");
                    }
                    return Value::Ref(id);
                }
            }
        }
    }

    // Charges n elements to a total shared by all arrays of the stream. As elements_ never exceeds
    // the limit, the subtraction cannot wrap: with a limit of 100 and 90 used, 20 more is refused
    // because just 10 are left.
    void Budget(std::size_t n) {
        if (n > limits_.maxElements - elements_) {
            throw Error("arrays too large");
        }
        elements_ += n;
    }

    void ReadElements(Object& o, std::size_t count, std::size_t depth) {
        Budget(count);
        const MemberType t = o.elementType;
        if (t.binary == BinaryType::Primitive) {
            // Checked before the reserve: a claimed million Int32 elements must have 4,000,000
            // bytes behind them, or the read fails without allocating.
            in_.Need(count * MinPrimitiveBytes(t.primitive));
            o.values.reserve(count);
            for (std::size_t k = 0; k < count; ++k) {
                o.values.push_back(ReadPrimitive(t.primitive));
            }
            return;
        }
        // A null run can make the array longer than the input left, so the remaining byte count
        // serves as a modest first capacity and the vector grows if needed.
        o.values.reserve(std::min<std::size_t>(count, in_.Remaining()));
        while (o.values.size() < count) {
            std::size_t more = 0;
            o.values.push_back(ReadValueRecord(depth + 1, &more));
            // The size already includes the null just pushed. With 5 elements declared and 2 read,
            // a run of 3 leaves 2 more for 2 places and fits; a run of 4 leaves 3 and throws.
            if (more > count - o.values.size()) {
                throw Error("null run past the end of the array");
            }
            o.values.insert(o.values.end(), more, Value::Null());
        }
    }

    // Reads the general array form, with any kind, up to 32 dimensions and optional lower bounds.
    // The elements follow as one flat sequence whose length is the product of the dimensions.
    std::int32_t ReadBinaryArray(std::size_t depth) {
        Object o;
        o.kind = Object::Kind::Array;
        o.arrayForm = Object::ArrayForm::Binary;
        o.id = in_.I32();
        auto at = in_.U8();
        if (at > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            throw Error("bad array type");
        }
        o.arrayType = static_cast<BinaryArrayType>(at);
        // Each dimension has a 4-byte length, so the rank is held against the input before the
        // loop below.
        std::int32_t rank = in_.Count("array rank", 4);
        if (rank < 1 || rank > 32) {
            throw Error("bad array rank");
        }
        bool single = o.arrayType == BinaryArrayType::Single || o.arrayType == BinaryArrayType::Jagged ||
                      o.arrayType == BinaryArrayType::SingleOffset ||
                      o.arrayType == BinaryArrayType::JaggedOffset;
        if (single && rank != 1) {
            throw Error("bad array rank");
        }
        std::size_t total = 1;
        for (std::int32_t k = 0; k < rank; ++k) {
            std::int32_t n = in_.Count("array length", 0);
            o.lengths.push_back(n);
            // Dividing the limit tests the product before it is formed, so it cannot overflow:
            // lengths 3 and 4 give 12 if the limit allows it. A zero length makes the total 0, and
            // it stays 0 whatever follows.
            if (n != 0 && total > limits_.maxElements / static_cast<std::size_t>(n)) {
                throw Error("arrays too large");
            }
            total *= static_cast<std::size_t>(n);
        }
        // Relies on the offset kinds having the highest values of BinaryArrayType.
        if (o.arrayType >= BinaryArrayType::SingleOffset) {
            for (std::int32_t k = 0; k < rank; ++k) {
                o.lowerBounds.push_back(in_.I32());
            }
        }
        o.elementType = ReadMemberTypeInfo(ReadBinaryType());
        ReadElements(o, total, depth);
        return graph_.Add(std::move(o)).id;
    }

    // Reads the three short array forms, which have one dimension and no lower bounds. Their
    // record type already implies the element type, except that the primitive form adds a code for
    // which primitive it is.
    std::int32_t ReadArraySingle(std::size_t depth, Object::ArrayForm form) {
        Object o;
        o.kind = Object::Kind::Array;
        o.arrayForm = form;
        o.id = in_.I32();
        std::int32_t n = in_.Count("array length", 0);
        o.lengths.push_back(n);
        if (form == Object::ArrayForm::SinglePrimitive) {
            auto p = in_.U8();
            if (!ValidPrimitive(p) || p == static_cast<std::uint8_t>(PrimitiveType::Null) ||
                p == static_cast<std::uint8_t>(PrimitiveType::String)) {
                throw Error("bad primitive type " + std::to_string(p));
            }
            o.elementType.binary = BinaryType::Primitive;
            o.elementType.primitive = static_cast<PrimitiveType>(p);
        } else {
            o.elementType.binary =
                form == Object::ArrayForm::SingleString ? BinaryType::String : BinaryType::Object;
        }
        ReadElements(o, static_cast<std::size_t>(n), depth);
        return graph_.Add(std::move(o)).id;
    }

    void CheckRef(const Value& v) const {
        if (v.kind == Value::Kind::Ref && graph_.Find(v.ref) == nullptr) {
            throw Error("dangling reference to id " + std::to_string(v.ref));
        }
    }

    void CheckLibrary(std::int32_t id) const {
        if (!graph_.libraries.contains(id)) {
            throw Error("unknown library id " + std::to_string(id));
        }
    }

    // Checks the links that could not be judged while reading: the root, the libraries of classes
    // and element types, and object references. A root id of 0 passes as a null root. System
    // classes carry no library id in the stream and are skipped.
    void Validate() const {
        if (graph_.rootId != 0 && graph_.Find(graph_.rootId) == nullptr) {
            throw Error("root id " + std::to_string(graph_.rootId) + " not in the stream");
        }
        for (const auto& meta : graph_.metas) {
            if (!meta.system) {
                CheckLibrary(meta.libraryId);
            }
            for (const auto& t : meta.memberTypes) {
                if (t.binary == BinaryType::Class) {
                    CheckLibrary(t.libraryId);
                }
            }
        }
        for (const auto& o : graph_.objects) {
            if (o.kind == Object::Kind::Array && o.elementType.binary == BinaryType::Class) {
                CheckLibrary(o.elementType.libraryId);
            }
            for (const auto& v : o.values) {
                CheckRef(v);
            }
        }
    }

    Cursor in_;
    ReadLimits limits_;
    Graph graph_;
    // From the object id of a record that described a class to that description's index in
    // graph_.metas. Ids rather than names are the key because later records refer to a class that
    // way.
    std::unordered_map<std::int32_t, std::uint32_t> metaById_;
    // Elements charged so far over all arrays, nulls included; never above limits_.maxElements.
    std::size_t elements_ = 0;
};

}  // namespace

// A fresh reader per call means no ids or element totals carry over between streams. The graph
// holds copies of the strings, so the input need not outlive the call.
Graph ReadGraph(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    return StreamReader(bytes, limits).Read();
}

}  // namespace engine::nrbf

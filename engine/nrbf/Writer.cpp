/*
 * Turns a Graph into the bytes of one MS-NRBF stream. WriteGraph hands the graph to a new
 * StreamWriter, whose Write emits the header, the root object, the queued objects and the end
 * record. WriteObject picks the record for an object, and WriteValue decides for each reference
 * whether its target is written in place, queued for later or just pointed at. Objects and
 * libraries draw their ids from one counter, so the order of lookups is part of the output: moving
 * a call to Find or Library changes the bytes. Graphs that don't hold together, such as those with
 * dangling references or mismatched member counts, throw Error.
 */
#include "engine/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>

#include "engine/nrbf/Error.h"

namespace engine::nrbf {
namespace {

// Good for one Write call: the output buffer is moved out at the end, and the id counter, library
// table and queue are not reset.
class StreamWriter {
public:
    explicit StreamWriter(const Graph& graph) : g_(graph) {}

    std::vector<std::uint8_t> Write() {
        // Just a starting guess of 40 bytes per object; the buffer still grows when that is too
        // little.
        out_.reserve(std::max<std::size_t>(4096, g_.objects.size() * 40));
        ids_.assign(g_.objects.size(), 0);
        metaIds_.assign(g_.metas.size(), 0);
        Byte(RecordType::SerializedStreamHeader);
        const Object* root = nullptr;
        // Root id 0 stands for a null root: the stream then holds only the header, with id 0, and
        // the end record.
        if (g_.rootId != 0) {
            root = g_.Find(g_.rootId);
            if (root == nullptr) {
                throw Error("root id not in the graph");
            }
        }
        // Looking the root up before anything else gives it the first number, so an ordinary root
        // has id 1, and its id is known in time for the header.
        std::int32_t rootId = root != nullptr ? Find(*root).id : 0;
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        if (root != nullptr) {
            WriteObject(*root, rootId);
            // Grows while it is walked: objects first referenced by the ones written.
            for (std::size_t k = 0; k < pending_.size(); ++k) {
                // The pointer is copied out by index because WriteObject may append to pending_
                // and reallocate it. The id was already set by the lookup that queued the object.
                const Object* next = pending_[k];
                WriteObject(*next, ids_[g_.PositionOf(*next)]);
            }
        }
        Byte(RecordType::MessageEnd);
        // The buffer is a member, so without the move it would be copied.
        return std::move(out_);
    }

private:
    void Byte(RecordType t) { out_.push_back(static_cast<std::uint8_t>(t)); }
    void U8(std::uint8_t v) { out_.push_back(v); }

    template <class T>
    void Fixed(T value) {
        // Going through the unsigned type of the same size keeps the exact bits, for floats as
        // well as for negative integers, with no sign extension.
        std::uint64_t v = 0;
        if constexpr (sizeof(T) == 8) {
            v = std::bit_cast<std::uint64_t>(value);
        } else if constexpr (sizeof(T) == 4) {
            v = std::bit_cast<std::uint32_t>(value);
        } else if constexpr (sizeof(T) == 2) {
            v = std::bit_cast<std::uint16_t>(value);
        } else {
            v = std::bit_cast<std::uint8_t>(value);
        }
        std::uint8_t bytes[sizeof(T)];
        for (std::size_t k = 0; k < sizeof(T); ++k) {
            // Low byte first whatever the host's byte order: the int32 value 1 becomes 01 00 00
            // 00.
            bytes[k] = static_cast<std::uint8_t>(v >> (8 * k));
        }
        out_.insert(out_.end(), bytes, bytes + sizeof(T));
    }

    void I32(std::int32_t v) { Fixed(v); }

    void String(const std::string& s) {
        // The limit keeps the length within 31 bits, so its prefix takes at most five bytes.
        if (s.size() > 0x7FFFFFFFu) {
            throw Error("string too long");
        }
        auto n = static_cast<std::uint32_t>(s.size());
        // The length goes out in groups of seven bits, lowest first, with the high bit set while
        // more follow. A length of 300 gives AC 02. Testing at the end lets an empty string still
        // write its single 0 byte.
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n != 0 ? (b | 0x80) : b);
        } while (n != 0);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // Ids follow the usual producer: every lookup of an object takes the next number, a new
    // object gets it as its id, and a repeated lookup of the object just looked up takes none.
    struct Lookup {
        std::int32_t id;
        // True on the first lookup of an object only. The caller must then write the record or
        // queue it, or the id would point at nothing.
        bool fresh;
    };

    Lookup Find(const Object& o) {
        std::int32_t& id = ids_[g_.PositionOf(o)];
        const bool boxed = o.kind == Object::Kind::Class && o.valueType;
        if (boxed) {
            // A boxed value gets a new negative id; met again (a graph read from a stream may
            // share one), it is referenced rather than written twice.
            const bool fresh = id == 0;
            if (fresh) {
                // Boxed values draw on the same counter as the rest, so with next_ at 5 the id is
                // -5 and the following object gets 6.
                id = -next_++;
            }
            // previous_ is left as it was, so a boxed value between two lookups of the same object
            // doesn't make the second one take a number.
            return {id, fresh};
        }
        if (o.id == previous_) {
            return {id, false};
        }
        // The number is used up even when the object already has an id. If A got 2 and B got 3,
        // another lookup of A returns 2 but consumes 4, and the next new object gets 5.
        std::int32_t number = next_++;
        previous_ = o.id;
        const bool fresh = id == 0;
        if (fresh) {
            id = number;
        }
        return {id, fresh};
    }

    // Maps a graph library id to its stream id. The first call for a library also writes its
    // BinaryLibrary record at the current position, so it must not happen halfway through another
    // record.
    std::int32_t Library(std::int32_t graphId) {
        auto found = libraries_.find(graphId);
        if (found != libraries_.end()) {
            return found->second;
        }
        auto name = g_.libraries.find(graphId);
        if (name == g_.libraries.end()) {
            throw Error("unknown library id " + std::to_string(graphId));
        }
        std::int32_t id = next_++;
        // Clears the last lookup, so asking for that same object again takes a number once more.
        previous_ = 0;
        libraries_.emplace(graphId, id);
        Byte(RecordType::BinaryLibrary);
        I32(id);
        String(name->second);
        return id;
    }

    // Resolves a reference's graph id, which is distinct from the stream id that Find gives out.
    const Object& Target(std::int32_t id) const {
        const Object* o = g_.Find(id);
        if (o == nullptr) {
            throw Error("dangling reference to id " + std::to_string(id));
        }
        return *o;
    }

    void WriteObject(const Object& o, std::int32_t id) {
        switch (o.kind) {
            case Object::Kind::String:
                Byte(RecordType::BinaryObjectString);
                I32(id);
                String(o.text);
                break;
            case Object::Kind::Class:
                WriteClass(o, id);
                break;
            case Object::Kind::Array:
                WriteArray(o, id);
                break;
        }
    }

    void WriteTypeInfo(const MemberType& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                String(t.className);
                break;
            case BinaryType::Class:
                String(t.className);
                // Callers have passed this library to Library before starting their record, so
                // here the call finds the id and writes nothing.
                I32(Library(t.libraryId));
                break;
            // The remaining types are fully described by their type byte and add nothing.
            default:
                break;
        }
    }

    void WriteClass(const Object& o, std::int32_t id) {
        if (o.meta >= g_.metas.size()) {
            throw Error("bad class metadata index");
        }
        const ClassMeta& meta = g_.metas[o.meta];
        // Checked before any byte of the record, since the loops below index the values and member
        // types by the same position.
        if (meta.memberNames.size() != o.values.size() ||
            (meta.typed && meta.memberTypes.size() != meta.memberNames.size())) {
            throw Error("member count mismatch in " + meta.name);
        }
        // A class is spelled out once. Later objects with the same metadata name the id of the
        // object that carried it and go straight to their values.
        if (metaIds_[o.meta] != 0) {
            Byte(RecordType::ClassWithId);
            I32(id);
            I32(metaIds_[o.meta]);
        } else {
            // Libraries go before the record that names them.
            std::int32_t library = meta.system ? 0 : Library(meta.libraryId);
            for (const auto& t : meta.memberTypes) {
                if (t.binary == BinaryType::Class) {
                    Library(t.libraryId);
                }
            }
            Byte(meta.system
                     ? (meta.typed ? RecordType::SystemClassWithMembersAndTypes
                                   : RecordType::SystemClassWithMembers)
                     : (meta.typed ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithMembers));
            I32(id);
            String(meta.name);
            I32(static_cast<std::int32_t>(meta.memberNames.size()));
            for (const auto& name : meta.memberNames) {
                String(name);
            }
            if (meta.typed) {
                for (const auto& t : meta.memberTypes) {
                    U8(static_cast<std::uint8_t>(t.binary));
                }
                // A second pass, because the format puts the type bytes of all members before the
                // extra details. For a bool and a string member that is two type bytes, then one
                // primitive code for the bool.
                for (const auto& t : meta.memberTypes) {
                    WriteTypeInfo(t);
                }
            }
            if (!meta.system) {
                I32(library);
            }
            // Set before the values are written, so that an inline member sharing this metadata
            // already uses the short ClassWithId form.
            metaIds_[o.meta] = id;
        }
        for (std::size_t k = 0; k < o.values.size(); ++k) {
            // The declared type already tells a reader what follows, so the bare value is enough;
            // other slots need a record that says what they hold.
            if (meta.typed && meta.memberTypes[k].binary == BinaryType::Primitive) {
                WritePrimitive(o.values[k], meta.memberTypes[k].primitive);
            } else {
                WriteValue(o.values[k]);
            }
        }
    }

    // Text counts as primitive too, because decimals are held as text.
    static bool IsPrimitiveValue(const Value& v) {
        return v.kind != Value::Kind::Null && v.kind != Value::Kind::Ref;
    }

    // Writes the bare value as the declared type t, without a type marker. A value whose kind
    // doesn't fit t throws, and that includes null.
    void WritePrimitive(const Value& v, PrimitiveType t) {
        auto integer = [&]() -> std::int64_t {
            if (v.kind == Value::Kind::Int) {
                return v.i;
            }
            if (v.kind == Value::Kind::UInt) {
                // Values above the signed range wrap to negative here, and the cast back in the
                // UInt64 case restores them bit for bit.
                return static_cast<std::int64_t>(v.u);
            }
            throw Error("value is not an integer");
        };
        switch (t) {
            case PrimitiveType::Boolean:
                if (v.kind != Value::Kind::Bool) {
                    throw Error("value is not a boolean");
                }
                U8(v.b ? 1 : 0);
                break;
            case PrimitiveType::Byte:
                // The narrowing casts here and below keep the low bits without a range check: 300
                // written as a Byte becomes 44.
                U8(static_cast<std::uint8_t>(integer()));
                break;
            case PrimitiveType::SByte:
                Fixed(static_cast<std::int8_t>(integer()));
                break;
            case PrimitiveType::Int16:
                Fixed(static_cast<std::int16_t>(integer()));
                break;
            case PrimitiveType::UInt16:
                Fixed(static_cast<std::uint16_t>(integer()));
                break;
            case PrimitiveType::Int32:
                Fixed(static_cast<std::int32_t>(integer()));
                break;
            case PrimitiveType::UInt32:
                Fixed(static_cast<std::uint32_t>(integer()));
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                Fixed(integer());
                break;
            case PrimitiveType::UInt64:
                Fixed(static_cast<std::uint64_t>(integer()));
                break;
            case PrimitiveType::Single:
                if (v.kind != Value::Kind::Single) {
                    throw Error("value is not a single");
                }
                Fixed(v.f);
                break;
            case PrimitiveType::Double:
                if (v.kind != Value::Kind::Double) {
                    throw Error("value is not a double");
                }
                Fixed(v.d);
                break;
            case PrimitiveType::Char:
                WriteChar(static_cast<std::uint32_t>(integer()));
                break;
            case PrimitiveType::Decimal:
            case PrimitiveType::String:
                // The value holds an index into the graph's text table, not the characters
                // themselves.
                if (v.kind != Value::Kind::Text || v.text >= g_.texts.size()) {
                    throw Error("value is not a text");
                }
                String(g_.texts[v.text]);
                break;
            default:
                throw Error("bad primitive type");
        }
    }

    // Writes one code point as UTF-8 with no length in front, since the first byte shows how many
    // follow: 0xE9 becomes C3 A9.
    void WriteChar(std::uint32_t cp) {
        if (cp < 0x80) {
            U8(static_cast<std::uint8_t>(cp));
        } else if (cp < 0x800) {
            U8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            U8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            U8(static_cast<std::uint8_t>(0xF0 | (cp >> 18)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        }
    }

    // A value in a record slot: null, boxed primitive, inline object or member reference.
    void WriteValue(const Value& v) {
        if (v.kind == Value::Kind::Null) {
            Byte(RecordType::ObjectNull);
            return;
        }
        if (IsPrimitiveValue(v)) {
            Byte(RecordType::MemberPrimitiveTyped);
            U8(static_cast<std::uint8_t>(v.type));
            WritePrimitive(v, v.type);
            return;
        }
        const Object& target = Target(v.ref);
        // Done before choosing the record form, because the lookup takes a number whichever form
        // is used.
        Lookup found = Find(target);
        bool inlined =
            target.kind == Object::Kind::String || (target.kind == Object::Kind::Class && target.valueType);
        // Inline records nest; past a depth the reader would refuse, they go top-level instead.
        if (found.fresh && inlined && inlineDepth_ < kMaxInlineDepth) {
            ++inlineDepth_;
            WriteObject(target, found.id);
            --inlineDepth_;
            return;
        }
        Byte(RecordType::MemberReference);
        I32(found.id);
        // Queued on the first lookup only, so an object referenced many times is still written
        // once. This also ends cycles between objects.
        if (found.fresh) {
            pending_.push_back(&target);
        }
    }

    // Picks the shortest form for a run of at least one null: one byte for a single null, two
    // bytes up to 255, where the count still fits a byte, and five from 256 on.
    void WriteNulls(std::size_t run) {
        if (run == 1) {
            Byte(RecordType::ObjectNull);
        } else if (run < 256) {
            Byte(RecordType::ObjectNullMultiple256);
            U8(static_cast<std::uint8_t>(run));
        } else {
            Byte(RecordType::ObjectNullMultiple);
            I32(static_cast<std::int32_t>(run));
        }
    }

    void WriteArray(const Object& o, std::int32_t id) {
        const MemberType& t = o.elementType;
        switch (o.arrayForm) {
            case Object::ArrayForm::Binary: {
                // The element type's library record has to come out before the array record
                // starts.
                if (t.binary == BinaryType::Class) {
                    Library(t.libraryId);
                }
                Byte(RecordType::BinaryArray);
                I32(id);
                U8(static_cast<std::uint8_t>(o.arrayType));
                I32(static_cast<std::int32_t>(o.lengths.size()));
                // This form states its shape itself, as rank, lengths and any lower bounds; the
                // other forms give just the number of values.
                for (auto n : o.lengths) {
                    I32(n);
                }
                for (auto b : o.lowerBounds) {
                    I32(b);
                }
                U8(static_cast<std::uint8_t>(t.binary));
                WriteTypeInfo(t);
                break;
            }
            case Object::ArrayForm::SinglePrimitive:
                Byte(RecordType::ArraySinglePrimitive);
                I32(id);
                I32(static_cast<std::int32_t>(o.values.size()));
                U8(static_cast<std::uint8_t>(t.primitive));
                break;
            case Object::ArrayForm::SingleObject:
            case Object::ArrayForm::SingleString:
                Byte(o.arrayForm == Object::ArrayForm::SingleObject ? RecordType::ArraySingleObject
                                                                    : RecordType::ArraySingleString);
                I32(id);
                I32(static_cast<std::int32_t>(o.values.size()));
                break;
        }
        // Primitive elements follow each other with no record around them, so they can't be null.
        if (t.binary == BinaryType::Primitive) {
            for (const auto& v : o.values) {
                WritePrimitive(v, t.primitive);
            }
            return;
        }
        // Nulls are only counted until a real value or the end of the array is reached. For null,
        // null, A, null the output is a run of two, A, then a single null.
        std::size_t run = 0;
        for (const auto& v : o.values) {
            if (v.kind == Value::Kind::Null) {
                ++run;
                continue;
            }
            if (run > 0) {
                WriteNulls(run);
                run = 0;
            }
            WriteValue(v);
        }
        if (run > 0) {
            WriteNulls(run);
        }
    }

    // Held by reference, and pending_ points into its objects, so the graph must stay alive and
    // unchanged during Write.
    const Graph& g_;
    std::vector<std::uint8_t> out_;
    std::int32_t next_ = 1;
    // Stream ids (never 0) by graph position, and of the record that wrote each class, 0 before.
    std::vector<std::int32_t> ids_;
    std::vector<std::int32_t> metaIds_;
    std::unordered_map<std::int32_t, std::int32_t> libraries_;
    std::int32_t previous_ = 0;  // graph id of the object looked up last
    // Half of the reader's default maxDepth of 64.
    static constexpr int kMaxInlineDepth = 32;
    int inlineDepth_ = 0;
    std::vector<const Object*> pending_;
};

}  // namespace

std::vector<std::uint8_t> WriteGraph(const Graph& graph) {
    return StreamWriter(graph).Write();
}

}  // namespace engine::nrbf

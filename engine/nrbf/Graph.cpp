/*
 * Builds tagged values and keeps a graph's objects findable by stream id. Graph::Add first enters
 * the id and the coming position in the IdIndex, then appends the object, so index and vector stay
 * in step as long as objects are added through Add. Find goes from id to position to pointer. Ids
 * are never removed, so probing needs no marks for deleted slots.
 */
#include "engine/nrbf/Graph.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/nrbf/Error.h"

namespace engine::nrbf {

Value Value::Bool(bool v) {
    Value x;
    x.kind = Kind::Bool;
    x.type = PrimitiveType::Boolean;
    x.b = v;
    return x;
}

Value Value::Int(std::int64_t v, PrimitiveType t) {
    Value x;
    x.kind = Kind::Int;
    x.type = t;
    x.i = v;
    return x;
}

Value Value::UInt(std::uint64_t v, PrimitiveType t) {
    Value x;
    x.kind = Kind::UInt;
    x.type = t;
    x.u = v;
    return x;
}

Value Value::Single(float v) {
    Value x;
    x.kind = Kind::Single;
    x.type = PrimitiveType::Single;
    x.f = v;
    return x;
}

Value Value::Double(double v) {
    Value x;
    x.kind = Kind::Double;
    x.type = PrimitiveType::Double;
    x.d = v;
    return x;
}

Value Value::Ref(std::int32_t id) {
    Value x;
    x.kind = Kind::Ref;
    x.ref = id;
    return x;
}

void IdIndex::Reserve(std::size_t count) {
    if (count * 2 > slots_.size()) {
        // Reserving for 10 objects asks for 20 slots, rounded up to 32; the power of two is what
        // lets Home and Next wrap with a mask.
        Rehash(std::bit_ceil(std::max<std::size_t>(count * 2, 16)));
    }
}

std::size_t IdIndex::Home(std::int32_t id) const {
    // Fibonacci hashing: consecutive ids spread over the table.
    const std::uint64_t h = static_cast<std::uint32_t>(id) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
}

void IdIndex::Rehash(std::size_t slotCount) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    for (const Slot& s : old) {
        if (s.id != 0) {
            std::size_t k = Home(s.id);
            while (slots_[k].id != 0) {
                k = Next(k);
            }
            slots_[k] = s;
        }
    }
}

bool IdIndex::Insert(std::int32_t id, std::uint32_t position) {
    // Growing before the table passes half full keeps free slots, on which the probe loops here
    // and in Find end: with 16 slots, the ninth id doubles them to 32.
    if ((used_ + 1) * 2 > slots_.size()) {
        Rehash(std::max<std::size_t>(slots_.size() * 2, 16));
    }
    std::size_t k = Home(id);
    for (; slots_[k].id != 0; k = Next(k)) {
        if (slots_[k].id == id) {
            return false;
        }
    }
    slots_[k] = {id, position};
    ++used_;
    return true;
}

std::uint32_t IdIndex::Find(std::int32_t id) const {
    // Before the first insert there is no slot to probe.
    if (slots_.empty() || id == 0) {
        return kNone;
    }
    for (std::size_t k = Home(id); slots_[k].id != 0; k = Next(k)) {
        if (slots_[k].id == id) {
            return slots_[k].position;
        }
    }
    return kNone;
}

Object& Graph::Add(Object object) {
    if (object.id == 0) {
        throw Error("object id 0");
    }
    if (!index_.Insert(object.id, static_cast<std::uint32_t>(objects.size()))) {
        throw Error("duplicate object id " + std::to_string(object.id));
    }
    objects.push_back(std::move(object));
    // The reference holds until a later Add makes the vector reallocate.
    return objects.back();
}

void Graph::Reserve(std::size_t objectCount) {
    objects.reserve(objectCount);
    index_.Reserve(objectCount);
}

const Object* Graph::Find(std::int32_t id) const {
    const std::uint32_t k = index_.Find(id);
    return k == IdIndex::kNone ? nullptr : &objects[k];
}

Object* Graph::Find(std::int32_t id) {
    const std::uint32_t k = index_.Find(id);
    return k == IdIndex::kNone ? nullptr : &objects[k];
}

}  // namespace engine::nrbf

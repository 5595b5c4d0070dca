/*
 * Builds tagged values and stores objects so that they can be found by stream id. Each factory
 * sets the kind together with the one union member that belongs to it, and readers must test the
 * kind before they touch the union.
 */
#include "engine/nrbf/Graph.h"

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

// The index holds positions, not pointers, so it survives growth of the vector. The returned
// reference does not: a later Add may reallocate. Both checks run before the push, so a rejected
// object leaves the graph unchanged.
Object& Graph::Add(Object object) {
    if (object.id == 0) {
        throw Error("object id 0");
    }
    auto [it, fresh] = index_.emplace(object.id, objects.size());
    if (!fresh) {
        throw Error("duplicate object id " + std::to_string(object.id));
    }
    objects.push_back(std::move(object));
    return objects.back();
}

void Graph::Reserve(std::size_t objectCount) {
    objects.reserve(objectCount);
    index_.reserve(objectCount);
}

const Object* Graph::Find(std::int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &objects[it->second];
}

Object* Graph::Find(std::int32_t id) {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &objects[it->second];
}

}  // namespace engine::nrbf

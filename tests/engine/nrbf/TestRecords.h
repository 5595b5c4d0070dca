// Small record types declared with the schema layer, for the stream tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/nrbf/Schema.h"

namespace nrbf_test {

enum class Color : std::int32_t { Red = 0, Green = 1, Blue = 2 };
// The parameter has no name because only its type matters: it selects the overload. The text
// returned is the class name the writer test expects for a boxed Color.
constexpr std::string_view NrbfEnumName(Color) {
    return "Color";
}

struct Node {
    std::int32_t value = 0;
    engine::nrbf::Text name;
    Color kind = Color::Red;
    std::shared_ptr<Node> next;

    // The order of these calls is the order in which WriterTest expects the names, types and
    // values in the stream, so reordering them changes the bytes.
    static void Describe(engine::nrbf::Fields<Node>& f) {
        f.Public("value", &Node::value)
            .Public("name", &Node::name)
            .Public("kind", &Node::kind)
            .Public("next", &Node::next);
    }
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const engine::nrbf::ClassSchema<Node>& Schema() {
        static const auto s = engine::nrbf::SchemaBuilder<Node>("Node", &Describe).Build();
        return s;
    }
};

// The two access levels matter: in Derived's schema the protected member is listed as "shown" and
// "Base+shown", the private one as "Base+hidden" alone.
struct Base {
    virtual ~Base() = default;
    std::int32_t shown = 0;
    std::int32_t hidden = 0;
    static void Describe(engine::nrbf::Fields<Base>& f) {
        f.Protected("shown", &Base::shown).Private("hidden", &Base::hidden);
    }
};

struct Derived : Base {
    std::int64_t own = 0;
    engine::nrbf::List<Node> nodes;
    static void Describe(engine::nrbf::Fields<Derived>& f) {
        f.Public("own", &Derived::own).Public("nodes", &Derived::nodes);
    }
    // Describe here covers only Derived's own members. The base ones come from Base::Describe, and
    // the string given with it supplies the "Base+" prefix.
    static const engine::nrbf::ClassSchema<Derived>& Schema() {
        static const auto s = engine::nrbf::SchemaBuilder<Derived>("Derived", &Describe)
                                  .Base<Base>("Base", &Base::Describe)
                                  .Build();
        return s;
    }
};

// Two Int32 members, for hand-made streams.
struct Pair {
    // The default of -1 lets a test tell a member that was never set from one read as 0.
    std::int32_t a = -1;
    std::int32_t b = -1;
    static void Describe(engine::nrbf::Fields<Pair>& f) { f.Public("a", &Pair::a).Private("b", &Pair::b); }
    static const engine::nrbf::ClassSchema<Pair>& Schema() {
        static const auto s = engine::nrbf::SchemaBuilder<Pair>("Pair", &Describe).Build();
        return s;
    }
};

}  // namespace nrbf_test

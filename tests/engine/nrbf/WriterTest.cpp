// The writer's byte layout, checked against a stream assembled by hand.
#include <gtest/gtest.h>

#include "StreamBuilder.h"
#include "TestRecords.h"
#include "engine/nrbf/Schema.h"

namespace nrbf_test {
namespace {

// Root node, a string shared by two records, a boxed enum written in full then by class id,
// and a record written after the one that references it.
TEST(NrbfWriter, WritesTheUsualProducersLayout) {
    // The two nodes get their "a" separately, yet the stream below holds that string once, so
    // strings are shared by their text.
    auto tail = std::make_shared<Node>(Node{2, "a", Color::Red, nullptr});
    auto root = std::make_shared<Node>(Node{1, "a", Color::Blue, tail});

    StreamBuilder expected;
    // New ids come from one running count: root 1, library 2, string 3, enum 4, second node 5, a
    // lookup 6, second enum 7. Boxed enums carry theirs negated.
    expected.Header(1).Library(2, "Lib");
    expected.U8(5).I32(1).Str("Node").I32(4).Str("value").Str("name").Str("kind").Str("next");
    // Four type codes come first (primitive, string, class, class), then the details of those that
    // need any: 8 for Int32, then a name and library for Color and Node. The string has none. The
    // last 2 is Node's own library.
    expected.U8(0).U8(1).U8(4).U8(4).U8(8).Str("Color").I32(2).Str("Node").I32(2).I32(2);
    expected.I32(1).String(3, "a");
    // The enum is a class with one Int32 member, value__. Of the two closing 2s, the first is the
    // library id and the second is Blue.
    expected.U8(5).I32(-4).Str("Color").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(2);
    // Only a reference stands here; node 5 itself follows once the root's record is complete.
    expected.Ref(5);
    // The second node: class by id; the shared string's lookup takes id 6.
    expected.U8(1).I32(5).I32(1).I32(2).Ref(3);
    // Color's layout is already known from record -4, so this one holds just its own id, that id
    // and the value 0 for Red.
    expected.U8(1).I32(-7).I32(-4).I32(0);
    expected.Null().End();

    EXPECT_EQ(engine::nrbf::Serialize(root, "Lib"), expected.bytes);
}

// Without a root the header's root id is 0 and no library record is written.
TEST(NrbfWriter, WritesNullRootAsHeaderAndEnd) {
    StreamBuilder expected;
    expected.Header(0).End();
    EXPECT_EQ(engine::nrbf::Serialize(std::shared_ptr<Node>{}), expected.bytes);
}

TEST(NrbfWriter, OrdersAndPrefixesInheritedMembers) {
    const auto& schema = Derived::Schema();
    std::vector<std::string> names;
    for (const auto& m : schema.members()) {
        names.push_back(m.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"own", "nodes", "shown", "Base+shown", "Base+hidden"}));
}

TEST(NrbfWriter, RoundTripsListsSharedRecordsAndNulls) {
    auto shared = std::make_shared<Node>(Node{7, std::nullopt, Color::Green, nullptr});
    auto d = std::make_shared<Derived>();
    // Too large for 32 bits, so a cut to Int32 anywhere on the way would show.
    d->own = -9000000000;
    d->shown = 3;
    d->hidden = 4;
    // The shared node is reached three times: twice from the list and once through the last node's
    // next. The pointer comparisons below rely on that.
    d->nodes = {{shared, nullptr, shared, std::make_shared<Node>(Node{8, "", Color::Blue, shared})}};

    auto back = engine::nrbf::Deserialize<Derived>(engine::nrbf::Serialize(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->own, -9000000000);
    EXPECT_EQ(back->shown, 3);
    EXPECT_EQ(back->hidden, 4);
    ASSERT_TRUE(back->nodes);
    ASSERT_EQ(back->nodes->size(), 4u);
    const auto& n = *back->nodes;
    EXPECT_EQ(n[0], n[2]) << "one record reached twice stays one record";
    EXPECT_EQ(n[3]->next, n[0]);
    EXPECT_EQ(n[1], nullptr);
    EXPECT_EQ(n[0]->value, 7);
    EXPECT_FALSE(n[0]->name.has_value());
    // An empty name comes back empty, while the missing name of n[0] stays missing.
    EXPECT_EQ(n[3]->name, std::optional<std::string>(""));
    EXPECT_EQ(n[3]->kind, Color::Blue);
}

TEST(NrbfWriter, EmptyAndNullListsStayApart) {
    auto d = std::make_shared<Derived>();
    d->nodes = std::vector<std::shared_ptr<Node>>{};
    auto back = engine::nrbf::Deserialize<Derived>(engine::nrbf::Serialize(d));
    ASSERT_TRUE(back->nodes);
    EXPECT_TRUE(back->nodes->empty());

    // The same object is written again with no list at all, which must not come back as an empty
    // one.
    d->nodes.reset();
    back = engine::nrbf::Deserialize<Derived>(engine::nrbf::Serialize(d));
    EXPECT_FALSE(back->nodes);
}

}  // namespace
}  // namespace nrbf_test

namespace nrbf_test {
namespace {

using engine::nrbf::Graph;
using engine::nrbf::Object;
using engine::nrbf::Value;

// A graph of boxed records, as a stream may describe it: each links to the next.
Graph BoxChain(int length, bool closeTheLoop) {
    Graph g;
    g.libraries[2] = "Lib";
    engine::nrbf::ClassMeta meta;
    meta.name = "Box";
    meta.libraryId = 2;
    meta.memberNames = {"next"};
    meta.memberTypes = {{engine::nrbf::BinaryType::Class, engine::nrbf::PrimitiveType::None, "Box", 2}};
    g.metas.push_back(meta);
    for (int k = 1; k <= length; ++k) {
        Object o;
        // Ids run 1, -2, -3 and so on: the root is an ordinary object, the rest are boxed values
        // with negative ids.
        o.id = k == 1 ? 1 : -k;
        o.valueType = k != 1;
        // With length 3 the links are 1 to -2 to -3, and the last goes back to -2 when the loop is
        // closed. The root is never part of the loop.
        o.values = {k < length ? Value::Ref(-(k + 1)) : closeTheLoop ? Value::Ref(-2) : Value::Null()};
        g.Add(std::move(o));
    }
    g.rootId = 1;
    return g;
}

TEST(NrbfWriter, WritesLoopsAndDeepChainsOfBoxedRecordsSoTheyReadBack) {
    // The short loop tests the cycle alone, the 200 long chain depth alone, and the last case both
    // together.
    for (const auto& [length, loop] : {std::pair{3, true}, std::pair{200, false}, std::pair{200, true}}) {
        auto bytes = engine::nrbf::WriteGraph(BoxChain(length, loop));
        Graph back = engine::nrbf::ReadGraph(bytes);
        // Equal counts mean that no record was lost or written twice.
        EXPECT_EQ(back.objects.size(), static_cast<std::size_t>(length)) << length << (loop ? " loop" : "");
    }
}

}  // namespace
}  // namespace nrbf_test

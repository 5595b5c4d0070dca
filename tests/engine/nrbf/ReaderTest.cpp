// Hand-made streams the reader must accept, and malformed ones it must refuse with an error.
#include <gtest/gtest.h>

#include <limits>

#include "StreamBuilder.h"
#include "TestRecords.h"
#include "engine/nrbf/Error.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Schema.h"

namespace nrbf_test {
namespace {

using engine::nrbf::Deserialize;

// Writes a class record up to the end of its type information: the four member names, one type
// byte for each, then the details those types need, and last the library id. The caller must
// append the four values itself, in the order value, name, kind, next.
StreamBuilder& NodeClass(StreamBuilder& s, std::int32_t id, const std::string& name = "Node") {
    s.U8(5).I32(id).Str(name).I32(4).Str("value").Str("name").Str("kind").Str("next");
    return s.U8(0).U8(1).U8(4).U8(4).U8(8).Str("Color").I32(2).Str("Node").I32(2).I32(2);
}

// An enum value is a class record of its own with the single integer member value__, written in
// the place of the member it fills. The raw values 1 and 2 read back as Green and Blue.
StreamBuilder& EnumInline(StreamBuilder& s, std::int32_t id, std::int32_t value) {
    return s.U8(5).I32(id).Str("Color").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(value);
}

// Reuses the layout of the class record whose id is meta, so names and types are not repeated.
// Only the first member is written here; name, kind and next are left to the caller.
StreamBuilder& NodeWithId(StreamBuilder& s, std::int32_t id, std::int32_t meta, std::int32_t value) {
    return s.U8(1).I32(id).I32(meta).I32(value);
}

// Root 1 -> node 3 (written after it), sharing string 5; the second enum reuses the first's
// negative-id class record.
std::vector<std::uint8_t> ForwardStream() {
    StreamBuilder s;
    s.Header(1).Library(2);
    // The value 5 and the string id 5 have nothing to do with each other. The string is written in
    // place as the member's value, and its id lets the second node refer to it.
    NodeClass(s, 1).I32(5).String(5, "shared");
    EnumInline(s, -4, 1).Ref(3);
    // Node 3 takes its layout from node 1: value 6, the name as a reference to string 5, enum
    // record -6 with the layout of -4 and the value 2, then no next node.
    NodeWithId(s, 3, 1, 6).Ref(5).U8(1).I32(-6).I32(-4).I32(2).Null();
    s.End();
    return s.bytes;
}

TEST(NrbfReader, ResolvesForwardReferencesSharedStringsAndNegativeIds) {
    auto root = Deserialize<Node>(ForwardStream());
    ASSERT_TRUE(root && root->next);
    EXPECT_EQ(root->value, 5);
    EXPECT_EQ(root->kind, Color::Green);
    EXPECT_EQ(root->next->value, 6);
    EXPECT_EQ(root->next->kind, Color::Blue);
    EXPECT_EQ(root->name, std::optional<std::string>("shared"));
    EXPECT_EQ(root->next->name, root->name);
    EXPECT_EQ(root->next->next, nullptr);
}

TEST(NrbfReader, ResolvesBackwardReferencesAndLateLibraries) {
    StreamBuilder s;
    s.Header(1);
    // Node 3 stands before the root, whose id 1 is known from the header alone. Both nodes name
    // library 2, which is written last, so a library that has not appeared yet is no error at this
    // point.
    NodeClass(s, 3).I32(9).Null();
    EnumInline(s, -4, 0).Null();
    NodeWithId(s, 1, 3, 8).Null().U8(1).I32(-5).I32(-4).I32(0).Ref(3);
    s.Library(2).End();
    auto root = Deserialize<Node>(s.bytes);
    ASSERT_TRUE(root && root->next);
    EXPECT_EQ(root->value, 8);
    EXPECT_EQ(root->next->value, 9);
}

TEST(NrbfReader, IgnoresBytesAfterTheEndRecord) {
    auto bytes = ForwardStream();
    // A reader that went on past the end record would take 0xFF for a record type and fail.
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x07, 0x63});
    EXPECT_EQ(Deserialize<Node>(bytes)->value, 5);
}

TEST(NrbfReader, ReadsANullRootAsNone) {
    StreamBuilder s;
    // A root id of 0 means there is no root object, and the result is null without an error. An id
    // that is merely absent, like 7 in the table of bad streams, is refused.
    s.Header(0).End();
    EXPECT_EQ(Deserialize<Node>(s.bytes), nullptr);
}

TEST(NrbfReader, BindsByNameAcrossNamingsAndIgnoresUnknownMembers) {
    StreamBuilder s;
    s.Header(1).Library(2);
    // The class matches although its name has a namespace in front, and Pair+b matches b by the
    // part after the plus sign. The values 1, 2, 3 follow the order of the names, so a is 3, b is
    // 2 and the 1 is dropped.
    s.IntClass(1, "Game.Pair", {"extra", "Pair+b", "a"}).I32(1).I32(2).I32(3).End();
    auto pair = Deserialize<Pair>(s.bytes);
    EXPECT_EQ(pair->a, 3);
    EXPECT_EQ(pair->b, 2);
}

TEST(NrbfReader, LeavesMissingMembersAtTheirDefaults) {
    StreamBuilder s;
    s.Header(1).Library(2).IntClass(1, "Pair", {"a"}).I32(4).End();
    auto pair = Deserialize<Pair>(s.bytes);
    EXPECT_EQ(pair->a, 4);
    // b is not in the stream and keeps the -1 it was constructed with.
    EXPECT_EQ(pair->b, -1);
}

// A list whose item array is longer than its size, padded with both kinds of null run.
TEST(NrbfReader, ReadsNullRunsAndArraysLongerThanTheList) {
    StreamBuilder s;
    s.Header(1).Library(2);
    // The member own is a 64-bit integer, which is why its value is written further on as two
    // 32-bit zeros, ahead of the reference to the list.
    s.U8(5).I32(1).Str("Derived").I32(2).Str("own").Str("nodes").U8(0).U8(3).U8(9);
    s.Str("System.Collections.Generic.List`1[[Node, Lib]]").I32(2).I32(0).I32(0).Ref(3);
    // The list is an ordinary object with three members: a reference to its array, the size 4 and
    // a version, also 4. As a system class it has no library id after its types.
    s.U8(4).I32(3).Str("System.Collections.Generic.List`1[[Node, Lib]]").I32(3).Str("_items").Str("_size");
    s.Str("_version").U8(4).U8(0).U8(0).Str("Node[]").I32(2).U8(8).U8(8).Ref(4).I32(4).I32(4);
    // The array has one dimension of 300 elements, of which the list uses only the first four.
    s.U8(7).I32(4).U8(0).I32(1).I32(300).U8(4).Str("Node").I32(2);
    // The elements have to add up to the declared length: one reference, 2 nulls, one reference
    // and 296 nulls make 300. Record 13 holds its count in one byte, record 14 in a 32-bit
    // integer.
    s.Ref(5).U8(13).U8(2).Ref(5).U8(14).I32(296);
    NodeClass(s, 5).I32(1).Null();
    EnumInline(s, -6, 0).Null();
    s.End();
    auto d = Deserialize<Derived>(s.bytes);
    ASSERT_TRUE(d->nodes);
    ASSERT_EQ(d->nodes->size(), 4u);
    // Both elements refer to id 5, so they are the same object and not two equal ones.
    EXPECT_EQ((*d->nodes)[0], (*d->nodes)[3]);
    EXPECT_EQ((*d->nodes)[1], nullptr);
    EXPECT_EQ((*d->nodes)[2], nullptr);
}

// One malformed stream for the table. The name also becomes the name of its test case, so names
// must still differ once their spaces are replaced.
struct BadStream {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<BadStream> BadStreams() {
    std::vector<BadStream> cases;
    // The builder is taken by value because chained calls hand back a reference to a temporary.
    // The copy is made before that temporary ends, and its bytes are then moved into the table.
    auto add = [&](const char* name, StreamBuilder s) { cases.push_back({name, std::move(s.bytes)}); };
    add("empty", StreamBuilder{});
    add("no header", StreamBuilder{}.U8(11));
    add("wrong version", StreamBuilder{}.U8(0).I32(0).I32(-1).I32(2).I32(0).End());
    add("no end record", StreamBuilder{}.Header(0));
    add("unknown record type", StreamBuilder{}.Header(0).U8(0x63).End());
    add("reference at top level", StreamBuilder{}.Header(0).Ref(1).End());
    add("root not in stream", StreamBuilder{}.Header(7).Library(2).IntClass(1, "Pair", {"a"}).I32(1).End());
    add("dangling reference", StreamBuilder{}
                                  .Header(1)
                                  .Library(2)
                                  .U8(5)
                                  .I32(1)
                                  .Str("Node")
                                  .I32(1)
                                  .Str("next")
                                  .U8(4)
                                  .Str("Node")
                                  .I32(2)
                                  .I32(2)
                                  .Ref(99)
                                  .End());
    // The class instance and the string both claim id 1.
    add("duplicate id",
        StreamBuilder{}.Header(1).Library(2).IntClass(1, "Pair", {"a"}).I32(1).String(1, "x").End());
    add("unknown class metadata", StreamBuilder{}.Header(1).Library(2).U8(1).I32(1).I32(42).End());
    // The last argument is the library id 5, and no library record follows to define it.
    add("unknown library", StreamBuilder{}.Header(1).IntClass(1, "Pair", {"a"}, 5).I32(1).End());
    add("wrong root class", StreamBuilder{}.Header(1).Library(2).IntClass(1, "Pear", {"a"}).I32(1).End());
    add("wrong member type", StreamBuilder{}
                                 .Header(1)
                                 .Library(2)
                                 .U8(5)
                                 .I32(1)
                                 .Str("Pair")
                                 .I32(1)
                                 .Str("a")
                                 .U8(1)
                                 .I32(2)
                                 .String(3, "7")
                                 .End());
    // The 64-bit value is written in two halves, the low one first: 0 and 1 make 4294967296.
    add("integer out of range", StreamBuilder{}
                                    .Header(1)
                                    .Library(2)
                                    .U8(5)
                                    .I32(1)
                                    .Str("Pair")
                                    .I32(1)
                                    .Str("a")
                                    .U8(0)
                                    .U8(9)
                                    .I32(2)
                                    .I32(0)
                                    .I32(1)
                                    .End());
    add("bad boolean", StreamBuilder{}
                           .Header(1)
                           .Library(2)
                           .U8(5)
                           .I32(1)
                           .Str("Pair")
                           .I32(1)
                           .Str("a")
                           .U8(0)
                           .U8(1)
                           .I32(2)
                           .U8(2)
                           .End());
    // A length prefix carries seven bits per byte, lowest first. Four times 0xFF and a 0x07 make
    // 2147483647, with no such text behind it.
    add("huge string length",
        StreamBuilder{}.Header(0).U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End());
    // Five bytes that all announce another one, then a sixth; a 32-bit length never takes more
    // than five.
    add("over-long length prefix",
        StreamBuilder{}.Header(0).U8(6).I32(1).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x01));
    // The count is followed by no data to back it up. It must be refused before memory is sized
    // from it, since a failed allocation would throw something other than the Error the test
    // accepts.
    add("huge member count",
        StreamBuilder{}.Header(1).Library(2).U8(5).I32(1).Str("Pair").I32(0x7FFFFFFF).End());
    add("negative member count", StreamBuilder{}.Header(1).Library(2).U8(5).I32(1).Str("Pair").I32(-1).End());
    add("huge primitive array", StreamBuilder{}.Header(0).U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End());
    // Array and null run have the same length, so they agree with each other, and a root id of 0
    // is fine too. Their sheer size has to be the reason for the refusal.
    add("huge null run",
        StreamBuilder{}.Header(0).U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End());
    // Four nulls for an array of three elements.
    add("null run past the array", StreamBuilder{}.Header(0).U8(16).I32(1).I32(3).U8(13).U8(4).End());
    add("null run in a member", StreamBuilder{}
                                    .Header(1)
                                    .Library(2)
                                    .U8(5)
                                    .I32(1)
                                    .Str("Node")
                                    .I32(1)
                                    .Str("next")
                                    .U8(4)
                                    .Str("Node")
                                    .I32(2)
                                    .I32(2)
                                    .U8(13)
                                    .U8(2)
                                    .End());
    // The product of the three lengths is close to 2^93, which does not fit even in 64 bits, so it
    // cannot be checked after a plain multiplication.
    add("rectangular array overflow", StreamBuilder{}
                                          .Header(0)
                                          .U8(7)
                                          .I32(1)
                                          .U8(2)
                                          .I32(3)
                                          .I32(0x7FFFFFFF)
                                          .I32(0x7FFFFFFF)
                                          .I32(0x7FFFFFFF)
                                          .U8(0)
                                          .U8(8)
                                          .End());
    add("bad binary type",
        StreamBuilder{}.Header(1).Library(2).U8(5).I32(1).Str("Pair").I32(1).Str("a").U8(9).End());
    // The code 4 is a gap in the format's list of primitive types.
    add("bad primitive type", StreamBuilder{}
                                  .Header(1)
                                  .Library(2)
                                  .U8(5)
                                  .I32(1)
                                  .Str("Pair")
                                  .I32(1)
                                  .Str("a")
                                  .U8(0)
                                  .U8(4)
                                  .I32(2)
                                  .End());
    {
        StreamBuilder cyc;
        cyc.Header(1).Library(2);
        NodeClass(cyc, 1).I32(1).Null();
        // The last value, next, refers to id 1, the very node whose members are being read.
        EnumInline(cyc, -3, 0).Ref(1).End();
        add("record containing itself", cyc);
    }
    {
        StreamBuilder deep;
        deep.Header(1).Library(2);
        // The only member of each record is the record written after it, so the nesting grows by
        // one level per turn, with ids from 1 to 100.
        for (int k = 0; k < 100; ++k) {
            deep.U8(5).I32(k + 1).Str("Node").I32(1).Str("next").U8(2);  // untyped member: a record
            deep.I32(2);
        }
        add("records nested too deep", deep);
    }
    return cases;
}

class NrbfBadStream : public testing::TestWithParam<BadStream> {};

TEST_P(NrbfBadStream, IsRefusedWithAnError) {
    // Only the reader's own Error passes. Another exception type fails the test, and so does a
    // normal return.
    EXPECT_THROW((void)Deserialize<Node>(GetParam().bytes), engine::nrbf::Error);
}

INSTANTIATE_TEST_SUITE_P(Table, NrbfBadStream, testing::ValuesIn(BadStreams()), [](const auto& info) {
    std::string name = info.param.name;
    for (auto& c : name) {
        // Test names may hold only letters, digits and underscores, so "no header" becomes
        // no_header. The cast is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

TEST(NrbfReader, RefusesEveryTruncationOfAValidStream) {
    auto bytes = ForwardStream();
    // Runs from the empty prefix up to the one that lacks just the last byte. The full stream is
    // left out because it is valid.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        // ReadGraph is given no target type, so the refusal does not depend on how the data would
        // fit a Node.
        EXPECT_THROW((void)engine::nrbf::ReadGraph(cut), engine::nrbf::Error)
            << "prefix of " << n << " bytes";
    }
}

}  // namespace
}  // namespace nrbf_test

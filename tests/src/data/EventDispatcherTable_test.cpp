/*
 * Pins down how EventDispatcherTable keeps a list of callbacks per id and calls them, above all
 * when a callback changes the table while a post is running. Equality of Cb looks at owner and
 * method, so a listener can be removed with a newly built copy. Callbacks append to the fixture's
 * calls, and the tests compare that list. Two rules explain most results: a running post walks the
 * live list by position, and an entry whose last callback is removed disappears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/EventDispatcherTable.h"

namespace {

// A callback identified by an owner and a method number, like a bound member function.
struct Cb {
    int owner = 0;
    int method = 0;
    std::function<void(int)> body;
    void operator()(int p) const { body(p); }
    // The body is left out, since std::function objects cannot be compared with each other; two
    // callbacks with one owner and method count as the same.
    bool operator==(const Cb& o) const { return owner == o.owner && method == o.method; }
};

using Table = Base::EventDispatcherTable<int, Cb>;

struct Fixture : ::testing::Test {
    Table table;
    std::vector<std::string> calls;
    // The parameter is appended to the tag, so tag A posted with 5 records A5. The callback
    // captures this, so it must not be called after the fixture is gone.
    Cb Log(int owner, std::string tag) {
        return Cb{owner, 0, [this, tag](int p) { calls.push_back(tag + std::to_string(p)); }};
    }
};

TEST_F(Fixture, PostCallsInRegistrationOrderWithTheParameter) {
    table.Post(1, 7);  // no list: nothing happens
    table.Register(1, Log(1, "A"));
    table.Register(1, Log(2, "B"));
    table.Register(2, Log(3, "C"));
    table.Post(1, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"A5", "B5"}));
}

TEST_F(Fixture, TwiceRegisteredRunsTwiceAndNeedsTwoRemovals) {
    table.Register(1, Log(1, "A"));
    table.Register(1, Log(1, "A"));
    table.Post(1, 0);
    EXPECT_EQ(calls.size(), 2u);
    // Has no body, which is fine because removal compares and does not call.
    table.Remove(1, Cb{1, 0, {}});  // a rebuilt callback of the same owner and method
    EXPECT_EQ(table.Count(1), 1u);
    table.Remove(1, Cb{1, 0, {}});
    EXPECT_FALSE(table.Has(1));
    table.Remove(1, Cb{1, 0, {}});  // not registered: ignored
    table.Remove(9, Cb{1, 0, {}});
    calls.clear();
    table.Post(1, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Fixture, RemoveTakesTheFirstEqualOnly) {
    table.Register(1, Log(1, "A"));
    table.Register(1, Log(2, "B"));
    table.Register(1, Log(1, "A"));
    table.Remove(1, Cb{1, 0, {}});
    table.Post(1, 0);
    // Had the last A been taken instead, the order would be A0, B0.
    EXPECT_EQ(calls, (std::vector<std::string>{"B0", "A0"}));
}

// What one listener does to the table in the middle of a post, and who is called in that post and the next.
struct DuringPostCase {
    const char* name;
    std::function<void(Fixture&)> act;  // run by listener "A" (owner 1) on the first post only
    std::vector<std::string> firstPost;
    std::vector<std::string> secondPost;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages.
void PrintTo(const DuringPostCase& c, std::ostream* os) {
    *os << c.name;
}

class DuringPost : public Fixture, public ::testing::WithParamInterface<DuringPostCase> {};

TEST_P(DuringPost, ListRulesHold) {
    const DuringPostCase& c = GetParam();
    // Captured by reference and declared outside the callback, so it outlasts the first post and
    // act is not repeated in the second.
    bool done = false;
    table.Register(1, Cb{1, 0, [&](int) {
                             calls.push_back("A");
                             if (!done) {
                                 done = true;
                                 c.act(*this);
                             }
                         }});
    table.Register(1, Log(2, "B"));
    table.Register(1, Log(3, "C"));
    table.Post(1, 0);
    EXPECT_EQ(calls, c.firstPost);
    calls.clear();
    table.Post(1, 0);
    EXPECT_EQ(calls, c.secondPost);
}

// The Clear case differs from removal: the running post holds on to the list it began with, so B
// and C are still called once, and the next post finds nothing.
INSTANTIATE_TEST_SUITE_P(Bus, DuringPost,
                         ::testing::Values(DuringPostCase{"AddedRunsAtTheEnd",
                                                          [](Fixture& f) {
                                                              // D lands at the end of the list being walked, so
                                                              // the running post still reaches it.
                                                              f.table.Register(1, f.Log(4, "D"));
                                                          },
                                                          {"A", "B0", "C0", "D0"},
                                                          {"A", "B0", "C0", "D0"}},
                                           DuringPostCase{"SelfRemovalSkipsTheNextOnce",
                                                          [](Fixture& f) {
                                                              // A stands at position 0. Removing it moves B to 0
                                                              // and C to 1, and the post goes on at 1, so B misses
                                                              // this round.
                                                              f.table.Remove(1, Cb{1, 0, {}});
                                                          },
                                                          {"A", "C0"},
                                                          {"B0", "C0"}},
                                           DuringPostCase{"RemovingALaterOneSkipsIt",
                                                          [](Fixture& f) {
                                                              // C is gone before the walk gets to its position, so
                                                              // it is called in neither post.
                                                              f.table.Remove(1, Cb{3, 0, {}});
                                                          },
                                                          {"A", "B0"},
                                                          {"A", "B0"}},
                                           DuringPostCase{"ClearEndsThePostKeepingTheListAlive",
                                                          [](Fixture& f) { f.table.Clear(); },
                                                          {"A", "B0", "C0"},
                                                          {}},
                                           DuringPostCase{"NestedPostRunsToTheEndFirst",
                                                          [](Fixture& f) {
                                                              // N9 comes before B0 because Post calls its
                                                              // listeners directly and does not queue them.
                                                              f.table.Register(2, f.Log(5, "N"));
                                                              f.table.Post(2, 9);
                                                          },
                                                          {"A", "N9", "B0", "C0"},
                                                          {"A", "B0", "C0"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fixture, EmptiedDuringPostAndRefilledStartsAFreshList) {
    // A removes everyone, then registers D: the running post goes on over the old (now empty) list.
    table.Register(1, Cb{1, 0, [&](int) {
                             calls.push_back("A");
                             table.Remove(1, Cb{1, 0, {}});
                             table.Remove(1, Cb{2, 0, {}});
                             // Removing A and B emptied the entry and dropped it from the table,
                             // so this starts a new list that the running post does not see.
                             table.Register(1, Log(4, "D"));
                         }});
    table.Register(1, Log(2, "B"));
    table.Post(1, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    calls.clear();
    table.Post(1, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"D0"}));
}

TEST_F(Fixture, ThrowingCallbackEndsThePost) {
    table.Register(1, Cb{1, 0, [](int) { throw std::runtime_error("boom"); }});
    table.Register(1, Log(2, "B"));
    // The exception passes through Post to its caller, and B, next in line, is not reached.
    EXPECT_THROW(table.Post(1, 0), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Fixture, RemoveIfDropsDeadOnesAndEmptiedEntries) {
    table.Register(1, Log(1, "A"));
    table.Register(1, Log(2, "B"));
    table.Register(2, Log(2, "B"));
    // Owner 2 is in both lists: id 1 keeps A, while id 2 becomes empty and loses its entry.
    table.RemoveIf([](const Cb& cb) { return cb.owner == 2; });
    EXPECT_EQ(table.Count(1), 1u);
    EXPECT_FALSE(table.Has(2));
}

}  // namespace

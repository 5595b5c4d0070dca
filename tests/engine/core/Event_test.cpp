/*
 * Covers delegates, how they compare, and the events that hold them. An event removes a handler by
 * comparing delegates, so the equality rules of the first test decide what the -= of the later
 * ones can find. Raise calls the handlers in the order they were added, passes over those whose
 * owner is gone, and lets an exception through to its caller.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;

class Listener : public engine::Behaviour {
public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    // Stores the negated value, so a call to the wrong member would show in the list.
    void OnOther(int v) { got.push_back(-v); }
};

class Events : public TestWorld {};

TEST_F(Events, DelegatesAreEqualForTheSameObjectAndMember) {
    auto& a = Make("a").AddComponent<Listener>();
    auto& b = Make("b").AddComponent<Listener>();
    using D = engine::Delegate<void(int)>;
    EXPECT_EQ(D(engine::Bind(&a, &Listener::OnValue)), D(engine::Bind(&a, &Listener::OnValue)));
    EXPECT_FALSE(D(engine::Bind(&a, &Listener::OnValue)) == D(engine::Bind(&b, &Listener::OnValue)));
    EXPECT_FALSE(D(engine::Bind(&a, &Listener::OnValue)) == D(engine::Bind(&a, &Listener::OnOther)));
    // A lambda has no object and member to compare, so it equals only copies of itself, not
    // another lambda with the same text. To remove one later, keep the delegate in a variable.
    D lambda([](int) {});
    D copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == D([](int) {}));
}

TEST_F(Events, RemoveTakesTheMatchingHandlerAndDeadOwnersAreSkipped) {
    auto& a = Make("a").AddComponent<Listener>();
    auto& b = Make("b").AddComponent<Listener>();
    engine::Event<int> e;
    e += engine::Bind(&a, &Listener::OnValue);
    e += engine::Bind(&b, &Listener::OnValue);
    // This is a newly built delegate, matched by object and member, so callers need not keep the
    // one they added.
    e -= engine::Bind(&a, &Listener::OnValue);
    e.Raise(1);
    EXPECT_TRUE(a.got.empty());
    EXPECT_EQ(b.got, std::vector<int>{1});
    engine::Destroy(b.sceneObject());
    RunFrame();
    e.Raise(2);  // b is gone: skipped, not a crash
    // The dead handler was skipped but not erased: the event still counts it.
    EXPECT_EQ(e.size(), 1u);
}

TEST_F(Events, RaisingWalksASnapshot) {
    engine::Event<int> e;
    std::vector<std::string> calls;
    engine::Event<int>::Handler second([&](int) { calls.push_back("second"); });
    engine::Event<int>::Handler added([&](int) { calls.push_back("added"); });
    // After the first raise the event holds first and added. In the second, removing the absent
    // "second" does nothing, and the further copy of "added" again waits for a later raise, so
    // "added" is heard once.
    e += engine::Event<int>::Handler([&](int) {
        calls.push_back("first");
        e -= second;  // removing a later handler does not skip it in this raise
        e += added;   // adding one does not call it in this raise
    });
    e += second;
    e.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

// Unlike an exception in a behaviour hook, which is logged, this one leaves Raise at once, so the
// second handler is not reached.
TEST_F(Events, AHandlerExceptionReachesTheRaiserAndSkipsTheRest) {
    engine::Event<> e;
    int after = 0;
    e += engine::Event<>::Handler([] { throw std::runtime_error("handler"); });
    e += engine::Event<>::Handler([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace enginetest

/*
 * Tests the EventDispatcher component inside a World, and the EventDispatcherExtension calls that
 * forward to it. The first bus to be added becomes the static Instance and a root object; a second
 * one destroys its own object. Listeners hand in callbacks bound to an object and a method, which
 * lets a rebuilt binding remove a registered one and lets the bus find callbacks whose object is
 * gone. With no bus the extension throws, except for a post without a parameter.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/EventDispatcher.h"
#include "data/EventDispatcherExtension.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace {

using Base::EventDispatcher;
using Base::EventDispatcherExtension;
using Base::EventID;

struct Listener : engine::Behaviour {
    std::vector<std::string> got;
    // Not owned; a test compares it with the component that posted.
    engine::Component* lastSender = nullptr;
    void OnEvent(engine::Component* sender, std::any param) {
        lastSender = sender;
        // any_cast throws bad_any_cast unless the parameter holds exactly a std::string, so tests
        // must wrap literals in std::string.
        got.push_back(param.has_value() ? std::any_cast<std::string>(param) : "<none>");
    }
    // Builds a new callback at each call; the results compare equal because object and method are
    // the same.
    Base::EventCallback Callback() { return engine::Bind(this, &Listener::OnEvent); }
};

class Bus : public engine::testing::TestWorld {
protected:
    EventDispatcher& MakeBus(const std::string& name = "EventDispatcher") {
        return Make(name).AddComponent<EventDispatcher>();
    }
    Listener& MakeListener(const std::string& name) { return Make(name).AddComponent<Listener>(); }
};

TEST_F(Bus, FirstBusBecomesTheInstanceAsAPersistentRoot) {
    engine::SceneObject& parent = Make("Services");
    engine::SceneObject& child = parent.CreateChild("EventDispatcher");
    EventDispatcher& bus = child.AddComponent<EventDispatcher>();
    EXPECT_EQ(EventDispatcher::Instance.get(), &bus);
    // The bus object started under Services and has been detached to become a root.
    EXPECT_EQ(child.transform().parent(), nullptr);
}

TEST_F(Bus, SecondBusDestroysItsOwnObject) {
    EventDispatcher& first = MakeBus();
    engine::SceneObject& secondObject = Make("EventDispatcher 2");
    engine::Ref<engine::SceneObject> second(secondObject);
    secondObject.AddComponent<EventDispatcher>();
    // The duplicate is gone once a frame has run, so the Ref is checked after it.
    RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(EventDispatcher::Instance.get(), &first);
}

TEST_F(Bus, ExtensionForwardsWithThePosterAsSender) {
    MakeBus();
    Listener& a = MakeListener("A");
    Listener& b = MakeListener("B");
    EventDispatcherExtension::RegisterListener(&a, EventID::OnClick, a.Callback());
    EventDispatcherExtension::RegisterListener(&b, EventID::OnClick, b.Callback());
    EventDispatcherExtension::PostEvent(&b, EventID::OnClick, std::string("krane"));
    EXPECT_EQ(a.got, std::vector<std::string>{"krane"});
    EXPECT_EQ(b.got, std::vector<std::string>{"krane"});
    // The sender passed on is the poster b, not the listener that receives the call.
    EXPECT_EQ(a.lastSender, &b);

    EventDispatcherExtension::PostEvent(&a, EventID::EndGame);  // other id: nobody listens
    EventDispatcherExtension::PostEvent(&a, EventID::OnClick);  // parameterless: an empty parameter
    EXPECT_EQ(a.got.back(), "<none>");
}

TEST_F(Bus, ARebuiltBindingRemovesTheRegisteredOne) {
    EventDispatcher& bus = MakeBus();
    Listener& a = MakeListener("A");
    Listener& b = MakeListener("B");
    bus.RegisterListener(EventID::ChangeStarAmount, a.Callback());
    bus.RegisterListener(EventID::ChangeStarAmount, b.Callback());
    bus.RemoveListener(EventID::ChangeStarAmount, engine::Bind(&a, &Listener::OnEvent));
    // The unary plus turns the lambda into a plain function pointer, a callback with no object
    // behind it; removing it must leave b registered.
    bus.RemoveListener(EventID::ChangeStarAmount,
                       Base::EventCallback(+[](engine::Component*, std::any) {}));  // not registered
    EXPECT_EQ(bus.ListenerCount(EventID::ChangeStarAmount), 1u);
    bus.PostEvent(EventID::ChangeStarAmount, nullptr, {});
    EXPECT_TRUE(a.got.empty());
    EXPECT_EQ(b.got.size(), 1u);
    bus.RemoveListener(EventID::ChangeStarAmount, b.Callback());
    EXPECT_FALSE(bus.HasEntry(EventID::ChangeStarAmount));
}

TEST_F(Bus, RemoveRedundanciesDropsCallbacksOfDestroyedObjects) {
    EventDispatcher& bus = MakeBus();
    Listener& a = MakeListener("A");
    Listener& b = MakeListener("B");
    bus.RegisterListener(EventID::OnClick, a.Callback());
    bus.RegisterListener(EventID::OnClick, b.Callback());
    bus.RegisterListener(EventID::EndGame, b.Callback());
    // The second listener is on two ids, so one dead object must be dropped from both lists:
    // OnClick keeps a, and EndGame loses its entry.
    engine::Destroy(b.sceneObject());
    RunFrame();
    bus.RemoveRedundancies();
    EXPECT_EQ(bus.ListenerCount(EventID::OnClick), 1u);
    EXPECT_FALSE(bus.HasEntry(EventID::EndGame));
    bus.ClearAllListener();
    EXPECT_FALSE(bus.HasEntry(EventID::OnClick));
}

// With no bus (never set up, or its object gone) only the parameterless post is silent.
struct MissingCase {
    const char* name;
    // True when the call is expected to throw MissingEventDispatcherError.
    bool throws;
    std::function<void(engine::Component*, const Base::EventCallback&)> call;
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingBus : public Bus, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingBus, ThrowsExceptTheParameterlessPost) {
    Listener& a = MakeListener("A");
    // In the first pass this test has made no bus. In the second one is made and destroyed, and a
    // dead instance must count as missing just the same.
    for (bool busDied : {false, true}) {
        if (busDied) {
            EventDispatcher& bus = MakeBus();
            engine::Destroy(bus.sceneObject());
            RunFrame();
        }
        if (GetParam().throws)
            EXPECT_THROW(GetParam().call(&a, a.Callback()), Base::MissingEventDispatcherError);
        else
            EXPECT_NO_THROW(GetParam().call(&a, a.Callback()));
    }
}

// The lambdas take sender and callback as parameters because the cases are built before a test has
// a World or a listener.
INSTANTIATE_TEST_SUITE_P(
    Bus, MissingBus,
    ::testing::Values(MissingCase{"Register", true,
                                  [](engine::Component* s, const Base::EventCallback& cb) {
                                      EventDispatcherExtension::RegisterListener(s, EventID::OnClick, cb);
                                  }},
                      MissingCase{"PostWithParameter", true,
                                  [](engine::Component* s, const Base::EventCallback&) {
                                      EventDispatcherExtension::PostEvent(s, EventID::OnClick,
                                                                          std::string("x"));
                                  }},
                      MissingCase{"Remove", true,
                                  [](engine::Component* s, const Base::EventCallback& cb) {
                                      EventDispatcherExtension::RemoveListener(s, EventID::OnClick, cb);
                                  }},
                      MissingCase{"ParameterlessPost", false,
                                  [](engine::Component* s, const Base::EventCallback&) {
                                      // Posting without a parameter is silent with no bus, so code
                                      // may announce such an event before a bus is set up.
                                      EventDispatcherExtension::PostEvent(s, EventID::EndGame);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

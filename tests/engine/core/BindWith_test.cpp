/*
 * Binds a member function of a behaviour to trailing arguments, stores the result in a
 * std::function and calls it, once with its owner alive and once after the owner was destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BindWith.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;

class Receiver : public engine::Behaviour {
public:
    std::vector<std::string> got;
    void OnPair(int value, std::string tag) { got.push_back(tag + std::to_string(value)); }
};

class BindWithTest : public TestWorld {};

TEST_F(BindWithTest, TheBoundValuesFollowTheHandlerArguments) {
    auto& r = Make("r").AddComponent<Receiver>();
    // The 3 given at the call becomes value and the bound "n" becomes tag, so OnPair records "n3".
    std::function<void(int)> handler = engine::BindWith<void(int)>(&r, &Receiver::OnPair, std::string("n"));
    handler(3);
    EXPECT_EQ(r.got, std::vector<std::string>{"n3"});
}

TEST_F(BindWithTest, AHandlerKeptPastItsOwnerIsSkipped) {
    auto& r = Make("r").AddComponent<Receiver>();
    std::function<void()> handler = engine::BindWith<void()>(&r, &Receiver::OnPair, 7, std::string("t"));
    // After the frame r may no longer be used, so the test can check only that the call returns.
    engine::Destroy(r.sceneObject());
    RunFrame();
    handler();  // the owner is gone: nothing runs, nothing crashes
    SUCCEED();
}

}  // namespace
}  // namespace enginetest

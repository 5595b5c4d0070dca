#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::Camera;
using engine::SceneObject;
using engine::Vector3;
using engine::testing::ScopedWorld;

struct Counter : engine::Behaviour {
    int steps = 0;
    engine::Routine Count() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
};

SceneObject& MakeIn(engine::World& world, const std::string& name) {
    return world.scenes().GetActiveScene().CreateObject(name);
}

// Objects of an older World keep using it while a newer one is the current World (as tests that restart
// or keep two games do): their registries, routines and removal all go through their own World.
TEST(WorldAccess, ComponentsOfAWorldThatIsNotCurrentUseTheirOwn) {
    ScopedWorld a;
    SceneObject& cam = MakeIn(a.world(), "Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    SceneObject& box = MakeIn(a.world(), "Box");
    box.AddComponent<engine::BoxCollider>();

    ScopedWorld b;  // the current World from here on
    ASSERT_EQ(&engine::World::current(), &b.world());
    Counter& counter = MakeIn(a.world(), "Counter").AddComponent<Counter>();
    counter.StartRoutine(counter.Count());
    a.world().Step();
    EXPECT_EQ(counter.steps, 2);
    EXPECT_EQ(Camera::main(b.world()), nullptr);
    EXPECT_EQ(Camera::main(a.world()), cam.GetComponent<Camera>());
    EXPECT_TRUE(engine::Raycast(a.world(), {0, 0, -5}, {0, 0, 1}, 10.0f).has_value());
    EXPECT_FALSE(engine::Raycast(b.world(), {0, 0, -5}, {0, 0, 1}, 10.0f).has_value());

    a.world().Destroy(cam);
    a.world().Destroy(box);
    a.world().Step();
    EXPECT_EQ(Camera::main(a.world()), nullptr);
    EXPECT_FALSE(engine::Raycast(a.world(), {0, 0, -5}, {0, 0, 1}, 10.0f).has_value());
    b.world().Step();
    EXPECT_EQ(counter.steps, 3);  // only its own World's frames step it
}

}  // namespace
}  // namespace enginetest

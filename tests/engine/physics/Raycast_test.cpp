/*
 * Checks ray casts against box colliders placed in a fresh test world: which box is reported, at
 * what distance, and which are passed over. The fixture's helpers build a named box and turn a
 * cast into the name of the object hit, so most cases compare strings. Expected values follow from
 * box centres and sizes, with rays running along +z unless a test says otherwise. The last test
 * goes from a camera's screen point to a ray and back to the world.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::Vector3;
using engine::testing::TestWorld;

class Rays : public TestWorld {
protected:
    // The size is the full edge length, so a default box at z 2 spans 1.5 to 2.5. The collider is
    // returned by reference so that a test can change it afterwards.
    engine::BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size = Vector3::one()) {
        auto& o = Make(name);
        o.transform().SetPosition(at);
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.size = size;
        return c;
    }
    // A miss gives "none", so hits and misses are checked by the same comparison.
    std::string HitName(Vector3 origin, Vector3 dir = {0, 0, 1}, float len = 10.0f) {
        auto hit = engine::Raycast(origin, dir, len);
        return hit ? hit->sceneObject().name() : "none";
    }
};

TEST_F(Rays, ReportsOnlyTheNearestBoxEntered) {
    // The far box is made first, so creation order cannot produce the right answer by chance.
    Box("far", {0, 0, 5});
    Box("near", {0, 0, 2});
    auto hit = engine::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sceneObject().name(), "near");
    EXPECT_FLOAT_EQ(hit->distance, 1.5f);
    EXPECT_FLOAT_EQ(hit->point.z, 1.5f);
}

struct OriginCase {
    const char* what;
    Vector3 origin;
    const char* expected;
};

class RayOrigins : public Rays, public ::testing::WithParamInterface<OriginCase> {};

// The surface counts as holding the origin. "behind" spans -2 to 2 in x and y, so the ray from the
// edge at (1, 1) still meets it once "own" is passed over.
TEST_P(RayOrigins, ABoxHoldingTheOriginIsNotReported) {
    Box("own", {0, 0, 0}, {2, 2, 2});  // spans -1..1
    Box("behind", {0, 0, 4}, {4, 4, 1});
    EXPECT_EQ(HitName(GetParam().origin), GetParam().expected) << GetParam().what;
}

// Test names may not contain spaces, so the cases are named by index, and their descriptions
// appear only in failure messages.
INSTANTIATE_TEST_SUITE_P(Origins, RayOrigins,
                         ::testing::Values(OriginCase{"inside", {0, 0, 0}, "behind"},
                                           OriginCase{"on the near face", {0, 0, -1}, "behind"},
                                           OriginCase{"on an edge", {1, 1, 0}, "behind"},
                                           OriginCase{"just outside", {0, 0, -1.01f}, "own"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Rays, DisabledCollidersAndInactiveObjectsAreSkipped) {
    auto& a = Box("a", {0, 0, 2});
    auto& b = Box("b", {0, 0, 4});
    Box("c", {0, 0, 6});
    // One box is switched off through its collider and the other through its object; both have to
    // be skipped to reach c.
    a.enabled = false;
    b.sceneObject().SetActive(false);
    EXPECT_EQ(HitName({0, 0, 0}), "c");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 5.0f), "none");  // c starts at 5.5
}

TEST_F(Rays, BoxesFollowTheirTransformAndCentre) {
    auto& box = Box("turned", {3, 0, 2}, {4, 0.5f, 1});
    // After the turn the box spans x 2.75 to 3.25 and y -2 to 2. Unturned, both of the next two
    // results would be the other way round.
    box.sceneObject().transform().SetEulerAngles({0, 0, 90});  // now tall and thin
    EXPECT_EQ(HitName({3, 1.5f, 0}), "turned");
    EXPECT_EQ(HitName({4, 0, 0}), "none");
    // The offset (0, 10) turns into (-10, 0), which puts the box at x 3 - 10 = -7.
    box.center = {0, 10, 0};  // local y turned to world -x
    EXPECT_EQ(HitName({-7, 0, 0}), "turned");
    auto& scaled = Box("scaled", {0, 20, 2});
    // Scaled, the box reaches x 1.5, so a ray at 1.4 hits; unscaled it would end at 0.5.
    scaled.sceneObject().transform().SetLocalScale({3, 3, 1});
    EXPECT_EQ(HitName({1.4f, 20, 0}), "scaled");
}

TEST_F(Rays, CameraRayThroughAScreenPoint) {
    auto& camObj = Make("cam");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<engine::Camera>();
    cam.orthographicSize = 8.0f;
    Box("target", {2, -4, 0});
    ASSERT_EQ(engine::Camera::main(), &cam);
    Vector3 screen = cam.WorldToScreen({2, -4, 0});
    // The screen is 1080 x 1920 and the view 8 units high to each side of its middle, so 4.5 wide
    // to each side: x is 540 + 2 / 4.5 * 540 = 780, and y is 960 - 480 = 480.
    EXPECT_FLOAT_EQ(screen.x, 540.0f + 2.0f / (8.0f * 1080.0f / 1920.0f) * 540.0f);
    EXPECT_FLOAT_EQ(screen.y, 960.0f - 4.0f / 8.0f * 960.0f);
    engine::Ray ray = cam.ScreenRay(screen.xy(), 9.0f);
    EXPECT_FLOAT_EQ(ray.origin.z, -10.0f + cam.nearClipPlane);
    EXPECT_FALSE(engine::Raycast(ray));  // 9 units from the near plane fall short of z 0
    auto hit = engine::Raycast(cam.ScreenPointToRay(screen.xy()));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sceneObject().name(), "target");
    // The z passed in is the distance from the camera: 10 units from z -10 reach the box's plane
    // at z 0.
    Vector3 back = cam.ScreenToWorld({screen.x, screen.y, 10.0f});
    EXPECT_NEAR(back.x, 2.0f, 1e-4f);
    EXPECT_NEAR(back.y, -4.0f, 1e-4f);
}

}  // namespace
}  // namespace enginetest

/*
 * Checks positions, rotations, child order and active state along a chain of parents. Tests set
 * local or world values on one object and read the other kind back from it or its child, so both
 * directions of the conversion are covered. Vectors are compared with a small tolerance, because
 * rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::testing::TestWorld;

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Transforms : public TestWorld {};

TEST_F(Transforms, WorldValuesFollowTheParentChain) {
    auto& parent = Make("p");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("c");
    child.transform().SetLocalPosition({1, 0, 3});
    // Scale, then rotation, then offset: (1,0,3) is scaled to (2,0,3), turned 90 degrees about z
    // to (0,2,3), and moved by (1,2,0) to (1,4,3).
    ExpectNear(child.transform().position(), {1, 4, 3});
    child.transform().SetPosition({0, 0, 0});
    // The same steps undone: (-1,-2,0) after the offset, (-2,1,0) after the rotation, (-1,0.5,0)
    // after the scale.
    ExpectNear(child.transform().localPosition(), {-1, 0.5f, 0});
    parent.transform().SetLocalPosition({0, 0, 0});  // the cached child matrix follows
    ExpectNear(child.transform().position(), {-1, -2, 0});
    // The parent turns about z, which leaves the z axis where it was.
    ExpectNear(child.transform().forward(), {0, 0, 1});
}

TEST_F(Transforms, SetParentKeepsOrResetsWorldPlacement) {
    auto& a = Make("a");
    a.transform().SetPosition({5, 0, 0});
    auto& b = Make("b");
    b.transform().SetPosition({1, 1, 1});
    // Keeps the world position by default, so the local one becomes (1,1,1) minus (5,0,0).
    b.transform().SetParent(&a.transform());
    ExpectNear(b.transform().position(), {1, 1, 1});
    ExpectNear(b.transform().localPosition(), {-4, 1, 1});
    // With false the local values are kept instead, and without a parent (-4,1,1) becomes the
    // world position.
    b.transform().SetParent(nullptr, false);
    ExpectNear(b.transform().position(), {-4, 1, 1});
}

TEST_F(Transforms, ChildrenInOrderIncludingInactiveAndFindByName) {
    auto& root = Make("root");
    root.CreateChild("one");
    root.CreateChild("two").SetActive(false);
    root.CreateChild("three").CreateChild("deep");
    EXPECT_EQ(root.transform().childCount(), 3);
    EXPECT_EQ(root.transform().GetChild(1).name(), "two");
    ASSERT_NE(root.transform().Find("two"), nullptr);  // inactive children are found too
    ASSERT_NE(root.transform().Find("three/deep"), nullptr);
    // A plain name matches direct children; a deeper one needs its path with slashes.
    EXPECT_EQ(root.transform().Find("deep"), nullptr);
    // Moves "three" in front of "one" and "two".
    root.transform().GetChild(2).SetSiblingIndex(0);
    EXPECT_EQ(root.transform().GetChild(0).name(), "three");
}

TEST_F(Transforms, RawRotationIsNormalisedAndEulerReadsBackIn0To360) {
    auto& o = Make("o");
    // Has length √2. Normalised, z and w are both about 0.707, which is a turn of 90 degrees about
    // z.
    o.transform().SetRotation(Quaternion(0, 0, 1, 1));
    EXPECT_NEAR(o.transform().eulerAngles().z, 90.0f, 1e-3f);
    o.transform().SetEulerAngles({0, 0, -45});
    // -45 reads back as 360 - 45 = 315.
    EXPECT_NEAR(o.transform().eulerAngles().z, 315.0f, 1e-3f);
}

TEST_F(Transforms, ActiveInHierarchyFollowsAncestorsAndLayersHaveNames) {
    auto& root = Make("root");
    auto& child = root.CreateChild("c");
    root.SetActive(false);
    // The child's own flag is untouched; just the combined state follows the inactive root.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::Layers::LayerToName(5), "UI");
    // An unknown layer name gives -1, which is not a usable layer number.
    EXPECT_EQ(engine::Layers::NameToLayer("Nope"), -1);
}

}  // namespace
}  // namespace enginetest
